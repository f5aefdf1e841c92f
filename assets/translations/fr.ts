<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AnswerBox</name>
    <message>
        <source>Your answer</source>
        <translation>Votre réponse</translation>
    </message>
</context>
<context>
    <name>BishopsWindow</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Move refused: %1 is in the line of fire of the %2 bishop on %3</source>
        <translation>%1&#xa0;: coup refusé, case dans la ligne de tir du fou %2 en %3</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 au trait</translation>
    </message>
    <message>
        <source>%1 has no move.
Ctrl+Z takes the last move back,
or New Game starts again.</source>
        <translation>Les %1 n’ont aucun coup.
Ctrl+Z reprend le dernier coup,
ou Nouvelle partie recommence.</translation>
    </message>
</context>
<context>
    <name>BlocksWindow</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>block %1, picked</source>
        <translation>bloc %1, saisi</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>bloc %1</translation>
    </message>
</context>
<context>
    <name>BoardWindow</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Instructions, page %1 of %2</source>
        <translation>Instructions, page %1 sur %2</translation>
    </message>
    <message>
        <source>Move taken back</source>
        <translation>Coup repris</translation>
    </message>
    <message>
        <source>Move count</source>
        <translation>Compteur de coups</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ClickPicture</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ConvoyWindow</name>
    <message>
        <source>fixed X</source>
        <translation>X fixe</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>X&apos;s still to place: %1</source>
        <translation>X encore à placer&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CountersWindow</name>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>counter %1</source>
        <translation>pion %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>data file missing</source>
        <translation>fichier de données manquant</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>[%1 could not be read: %2.]</source>
        <translation>[Impossible de lire %1&#xa0;: %2.]</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>More Dravik Games</source>
        <translation>Autres jeux Dravik</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzles badge</source>
        <translation>Insigne Puzzles</translation>
    </message>
    <message>
        <source>A pale owl above the word PUZZLES</source>
        <translation>Une chouette pâle au-dessus du mot PUZZLES</translation>
    </message>
    <message>
        <source>Dravik Games logo</source>
        <translation>Logo de Dravik Games</translation>
    </message>
    <message>
        <source>there is a folder of that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1&#xa0;Kio</translation>
    </message>
    <message>
        <source>[%1 is longer than %2; the rest of it is not shown.]</source>
        <translation>[%1 dépasse %2&#x202f;; la suite n’est pas affichée.]</translation>
    </message>
    <message>
        <source>oops, unable to link you there</source>
        <translation>oups, impossible d’ouvrir ce lien</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The name of this language&apos;s folder beside the program: its code, as in &quot;de&quot;.</extracomment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>Puzzle</name>
    <message>
        <source>&amp;Raceway</source>
        <translation>&amp;Raceway</translation>
    </message>
    <message>
        <source>8 &amp;Counters</source>
        <translation>8 &amp;Pions</translation>
    </message>
    <message>
        <source>&amp;Zizev Azevaz</source>
        <translation>&amp;Zizev Azevaz</translation>
    </message>
    <message>
        <source>&amp;Dediv Ozorav</source>
        <translation>&amp;Dediv Ozorav</translation>
    </message>
    <message>
        <source>&amp;Vuduzu&apos;d Evozad</source>
        <translation>&amp;Vuduzu&apos;d Evozad</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Page %1 could not be loaded.</source>
        <translation>Impossible de charger la page %1.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rangée %1, colonne %2</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>%1 bishop, selected</source>
        <translation>fou %1, sélectionné</translation>
    </message>
    <message>
        <source>%1 bishop</source>
        <translation>fou %1</translation>
    </message>
    <message>
        <source>Centre point</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>Top point</source>
        <translation>Point du haut</translation>
    </message>
    <message>
        <source>Upper right point</source>
        <translation>Point en haut à droite</translation>
    </message>
    <message>
        <source>Right point</source>
        <translation>Point de droite</translation>
    </message>
    <message>
        <source>Lower right point</source>
        <translation>Point en bas à droite</translation>
    </message>
    <message>
        <source>Bottom point</source>
        <translation>Point du bas</translation>
    </message>
    <message>
        <source>Lower left point</source>
        <translation>Point en bas à gauche</translation>
    </message>
    <message>
        <source>Left point</source>
        <translation>Point de gauche</translation>
    </message>
    <message>
        <source>Upper left point</source>
        <translation>Point en haut à gauche</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copier l’adresse du &amp;lien</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RacewayWindow</name>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>NOT CORRECT</source>
        <translation>INCORRECT</translation>
    </message>
    <message>
        <source>Race track</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>An oval race track seen from above, with a grandstand behind it and the pit lane in front. Three cars run on it: Ruby&apos;s red car, Bo&apos;s blue car and Goldie&apos;s yellow car.</source>
        <translation>Un circuit ovale vu d’en haut, avec une tribune derrière et la voie des stands devant. Trois voitures y roulent&#xa0;: la voiture rouge de Ruby, la voiture bleue de Bo et la voiture jaune de Goldie.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bien joué&#x202f;!</translation>
    </message>
    <message>
        <source>The heading WELL DONE! in large red capitals</source>
        <translation>Le titre BIEN JOUÉ&#x202f;! en grandes capitales rouges</translation>
    </message>
    <message>
        <source>Not bad...</source>
        <translation>Pas mal…</translation>
    </message>
    <message>
        <source>The heading NOT BAD... in large red capitals</source>
        <translation>Le titre PAS MAL… en grandes capitales rouges</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>The game cannot read its files: the name of its folder is not valid UTF-8 text.
Move the game to a folder with a plain name and start it again.</source>
        <translation>Le jeu ne peut pas lire ses fichiers : le nom de son dossier n’est pas un texte UTF-8 valide.
Déplacez le jeu dans un dossier au nom simple et relancez-le.</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You solved the puzzle in the fewest possible moves!</source>
        <translation>Vous avez résolu le casse-tête en un minimum de coups&#x202f;!</translation>
    </message>
    <message>
        <source>...but you did not solve the puzzle in the fewest number of moves.</source>
        <translation>…mais vous n’avez pas résolu le casse-tête en un minimum de coups.</translation>
    </message>
    <message>
        <source>You solved the puzzle on your first attempt!</source>
        <translation>Vous avez résolu le casse-tête dès votre premier essai&#x202f;!</translation>
    </message>
    <message>
        <source>You solved the puzzle on your second attempt!</source>
        <translation>Vous avez résolu le casse-tête à votre deuxième essai&#x202f;!</translation>
    </message>
    <message>
        <source>You solved the puzzle on your third attempt!</source>
        <translation>Vous avez résolu le casse-tête à votre troisième essai&#x202f;!</translation>
    </message>
    <message>
        <source>...but you required %1 attempts to solve the puzzle.</source>
        <translation>…mais il vous a fallu %1&#xa0;essais pour résoudre le casse-tête.</translation>
    </message>
    <message>
        <source>You&apos;ve solved the Dediv Ozorav puzzle!</source>
        <translation>Vous avez résolu le casse-tête Dediv Ozorav&#x202f;!</translation>
    </message>
    <message>
        <source>You&apos;ve solved the Zizev Azevaz puzzle!</source>
        <translation>Vous avez résolu le casse-tête Zizev Azevaz&#x202f;!</translation>
    </message>
</context>
</TS>
