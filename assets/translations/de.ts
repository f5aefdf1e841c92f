<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AnswerBox</name>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
</context>
<context>
    <name>BishopsWindow</name>
    <message>
        <source>black</source>
        <translation>schwarzen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weißen</translation>
    </message>
    <message>
        <source>Move refused: %1 is in the line of fire of the %2 bishop on %3</source>
        <translation>Zug abgelehnt: %1 liegt in der Schusslinie des %2 Läufers auf %3</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>%1 am Zug</translation>
    </message>
    <message>
        <source>%1 has no move.
Ctrl+Z takes the last move back,
or New Game starts again.</source>
        <translation>%1 hat keinen Zug.
Strg+Z nimmt den letzten Zug zurück,
oder Neues Spiel beginnt von vorn.</translation>
    </message>
</context>
<context>
    <name>BlocksWindow</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>block %1, picked</source>
        <translation>Block %1, aufgenommen</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>Block %1</translation>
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
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Instructions, page %1 of %2</source>
        <translation>Anleitung, Seite %1 von %2</translation>
    </message>
    <message>
        <source>Move taken back</source>
        <translation>Zug zurückgenommen</translation>
    </message>
    <message>
        <source>Move count</source>
        <translation>Zugzähler</translation>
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
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ConvoyWindow</name>
    <message>
        <source>fixed X</source>
        <translation>festes X</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>X&apos;s still to place: %1</source>
        <translation>Noch zu setzende X: %1</translation>
    </message>
</context>
<context>
    <name>CountersWindow</name>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>counter %1</source>
        <translation>Stein %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>data file missing</source>
        <translation>Datendatei fehlt</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>[%1 could not be read: %2.]</source>
        <translation>[%1 konnte nicht gelesen werden: %2.]</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>More Dravik Games</source>
        <translation>Mehr Dravik-Spiele</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puzzles badge</source>
        <translation>Puzzles-Abzeichen</translation>
    </message>
    <message>
        <source>A pale owl above the word PUZZLES</source>
        <translation>Eine blasse Eule über dem Wort PUZZLES</translation>
    </message>
    <message>
        <source>Dravik Games logo</source>
        <translation>Logo von Dravik Games</translation>
    </message>
    <message>
        <source>there is a folder of that name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>[%1 is longer than %2; the rest of it is not shown.]</source>
        <translation>[%1 ist länger als %2; der Rest wird nicht angezeigt.]</translation>
    </message>
    <message>
        <source>oops, unable to link you there</source>
        <translation>Hoppla, diese Seite lässt sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The name of this language&apos;s folder beside the program: its code, as in &quot;de&quot;.</extracomment>
        <translation>de</translation>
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
        <translation>8 &amp;Spielsteine</translation>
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
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Page %1 could not be loaded.</source>
        <translation>Seite %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarzer</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weißer</translation>
    </message>
    <message>
        <source>%1 bishop, selected</source>
        <translation>%1 Läufer, ausgewählt</translation>
    </message>
    <message>
        <source>%1 bishop</source>
        <translation>%1 Läufer</translation>
    </message>
    <message>
        <source>Centre point</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>Top point</source>
        <translation>Punkt oben</translation>
    </message>
    <message>
        <source>Upper right point</source>
        <translation>Punkt oben rechts</translation>
    </message>
    <message>
        <source>Right point</source>
        <translation>Punkt rechts</translation>
    </message>
    <message>
        <source>Lower right point</source>
        <translation>Punkt unten rechts</translation>
    </message>
    <message>
        <source>Bottom point</source>
        <translation>Punkt unten</translation>
    </message>
    <message>
        <source>Lower left point</source>
        <translation>Punkt unten links</translation>
    </message>
    <message>
        <source>Left point</source>
        <translation>Punkt links</translation>
    </message>
    <message>
        <source>Upper left point</source>
        <translation>Punkt oben links</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Linkadresse kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RacewayWindow</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>NOT CORRECT</source>
        <translation>NICHT RICHTIG</translation>
    </message>
    <message>
        <source>Race track</source>
        <translation>Rennstrecke</translation>
    </message>
    <message>
        <source>An oval race track seen from above, with a grandstand behind it and the pit lane in front. Three cars run on it: Ruby&apos;s red car, Bo&apos;s blue car and Goldie&apos;s yellow car.</source>
        <translation>Eine ovale Rennstrecke von oben, mit einer Tribüne dahinter und der Boxengasse davor. Drei Wagen fahren darauf: Rubys roter Wagen, Bos blauer Wagen und Goldies gelber Wagen.</translation>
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
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>The heading WELL DONE! in large red capitals</source>
        <translation>Die Überschrift GUT GEMACHT! in großen roten Großbuchstaben</translation>
    </message>
    <message>
        <source>Not bad...</source>
        <translation>Nicht schlecht ...</translation>
    </message>
    <message>
        <source>The heading NOT BAD... in large red capitals</source>
        <translation>Die Überschrift NICHT SCHLECHT ... in großen roten Großbuchstaben</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>The game cannot read its files: the name of its folder is not valid UTF-8 text.
Move the game to a folder with a plain name and start it again.</source>
        <translation>Das Spiel kann seine Dateien nicht lesen: Der Name seines Ordners ist kein gültiger UTF-8-Text.
Verschieben Sie das Spiel in einen Ordner mit einem einfachen Namen und starten Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You solved the puzzle in the fewest possible moves!</source>
        <translation>Sie haben das Rätsel mit den wenigsten möglichen Zügen gelöst!</translation>
    </message>
    <message>
        <source>...but you did not solve the puzzle in the fewest number of moves.</source>
        <translation>... aber Sie haben das Rätsel nicht mit der kleinsten Zahl an Zügen gelöst.</translation>
    </message>
    <message>
        <source>You solved the puzzle on your first attempt!</source>
        <translation>Sie haben das Rätsel im ersten Versuch gelöst!</translation>
    </message>
    <message>
        <source>You solved the puzzle on your second attempt!</source>
        <translation>Sie haben das Rätsel im zweiten Versuch gelöst!</translation>
    </message>
    <message>
        <source>You solved the puzzle on your third attempt!</source>
        <translation>Sie haben das Rätsel im dritten Versuch gelöst!</translation>
    </message>
    <message>
        <source>...but you required %1 attempts to solve the puzzle.</source>
        <translation>... aber Sie haben %1 Versuche gebraucht, um das Rätsel zu lösen.</translation>
    </message>
    <message>
        <source>You&apos;ve solved the Dediv Ozorav puzzle!</source>
        <translation>Sie haben das Rätsel Dediv Ozorav gelöst!</translation>
    </message>
    <message>
        <source>You&apos;ve solved the Zizev Azevaz puzzle!</source>
        <translation>Sie haben das Rätsel Zizev Azevaz gelöst!</translation>
    </message>
</context>
</TS>
