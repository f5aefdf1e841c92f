<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AnswerBox</name>
    <message>
        <source>Your answer</source>
        <translation>Tu respuesta</translation>
    </message>
</context>
<context>
    <name>BishopsWindow</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>Move refused: %1 is in the line of fire of the %2 bishop on %3</source>
        <translation>Jugada rechazada. %1 está en la línea de fuego del alfil %2 de %3</translation>
    </message>
    <message>
        <source>%1 to move</source>
        <translation>Juegan %1</translation>
    </message>
    <message>
        <source>%1 has no move.
Ctrl+Z takes the last move back,
or New Game starts again.</source>
        <translation>Las %1 no tienen jugada.
Ctrl+Z deshace la última jugada
o Nueva partida empieza de nuevo.</translation>
    </message>
</context>
<context>
    <name>BlocksWindow</name>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>block %1, picked</source>
        <translation>bloque %1, elegido</translation>
    </message>
    <message>
        <source>block %1</source>
        <translation>bloque %1</translation>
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
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Instructions, page %1 of %2</source>
        <translation>Instrucciones, página %1 de %2</translation>
    </message>
    <message>
        <source>Move taken back</source>
        <translation>Jugada deshecha</translation>
    </message>
    <message>
        <source>Move count</source>
        <translation>Contador de jugadas</translation>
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
        <translation>X fija</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>X&apos;s still to place: %1</source>
        <translation>X por colocar: %1</translation>
    </message>
</context>
<context>
    <name>CountersWindow</name>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>counter %1</source>
        <translation>ficha %1</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>data file missing</source>
        <translation>Falta el archivo de datos</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>[%1 could not be read: %2.]</source>
        <translation>[No se ha podido leer %1: %2.]</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>More Dravik Games</source>
        <translation>Más juegos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Puzzles badge</source>
        <translation>Insignia de rompecabezas</translation>
    </message>
    <message>
        <source>A pale owl above the word PUZZLES</source>
        <translation>Un búho pálido sobre la palabra PUZZLES</translation>
    </message>
    <message>
        <source>Dravik Games logo</source>
        <translation>Logotipo de Dravik Games</translation>
    </message>
    <message>
        <source>there is a folder of that name</source>
        <translation>hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 líneas</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>[%1 is longer than %2; the rest of it is not shown.]</source>
        <translation>[%1 ocupa más de %2; el resto no se muestra.]</translation>
    </message>
    <message>
        <source>oops, unable to link you there</source>
        <translation>Vaya, no se ha podido abrir el enlace</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The name of this language&apos;s folder beside the program: its code, as in &quot;de&quot;.</extracomment>
        <translation>es</translation>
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
        <translation>8 &amp;Fichas</translation>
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
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Page %1 could not be loaded.</source>
        <translation>No se ha podido cargar la página %1.</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Fila %1, columna %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>la fila %1, columna %2</translation>
    </message>
    <message>
        <source>White</source>
        <translation>blancas</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>negras</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>%1 bishop, selected</source>
        <translation>alfil %1, seleccionado</translation>
    </message>
    <message>
        <source>%1 bishop</source>
        <translation>alfil %1</translation>
    </message>
    <message>
        <source>Centre point</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>Top point</source>
        <translation>Punto superior</translation>
    </message>
    <message>
        <source>Upper right point</source>
        <translation>Punto superior derecho</translation>
    </message>
    <message>
        <source>Right point</source>
        <translation>Punto derecho</translation>
    </message>
    <message>
        <source>Lower right point</source>
        <translation>Punto inferior derecho</translation>
    </message>
    <message>
        <source>Bottom point</source>
        <translation>Punto inferior</translation>
    </message>
    <message>
        <source>Lower left point</source>
        <translation>Punto inferior izquierdo</translation>
    </message>
    <message>
        <source>Left point</source>
        <translation>Punto izquierdo</translation>
    </message>
    <message>
        <source>Upper left point</source>
        <translation>Punto superior izquierdo</translation>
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
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copiar la dirección del &amp;enlace</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RacewayWindow</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>NOT CORRECT</source>
        <translation>INCORRECTO</translation>
    </message>
    <message>
        <source>Race track</source>
        <translation>Circuito</translation>
    </message>
    <message>
        <source>An oval race track seen from above, with a grandstand behind it and the pit lane in front. Three cars run on it: Ruby&apos;s red car, Bo&apos;s blue car and Goldie&apos;s yellow car.</source>
        <translation>Un circuito ovalado visto desde arriba, con una tribuna detrás y el carril de boxes delante. En él corren tres coches: el coche rojo de Ruby, el coche azul de Bo y el coche amarillo de Goldie.</translation>
    </message>
</context>
<context>
    <name>ResultDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>The heading WELL DONE! in large red capitals</source>
        <translation>El título ¡BIEN HECHO! en grandes mayúsculas rojas</translation>
    </message>
    <message>
        <source>Not bad...</source>
        <translation>No está mal...</translation>
    </message>
    <message>
        <source>The heading NOT BAD... in large red capitals</source>
        <translation>El título NO ESTÁ MAL... en grandes mayúsculas rojas</translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>The game cannot read its files: the name of its folder is not valid UTF-8 text.
Move the game to a folder with a plain name and start it again.</source>
        <translation>El juego no puede leer sus archivos: el nombre de su carpeta no es un texto UTF-8 válido.
Mueve el juego a una carpeta con un nombre sencillo y vuelve a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You solved the puzzle in the fewest possible moves!</source>
        <translation>¡Has resuelto el rompecabezas con el menor número posible de jugadas!</translation>
    </message>
    <message>
        <source>...but you did not solve the puzzle in the fewest number of moves.</source>
        <translation>...pero no lo has resuelto con el menor número posible de jugadas.</translation>
    </message>
    <message>
        <source>You solved the puzzle on your first attempt!</source>
        <translation>¡Has resuelto el rompecabezas al primer intento!</translation>
    </message>
    <message>
        <source>You solved the puzzle on your second attempt!</source>
        <translation>¡Has resuelto el rompecabezas al segundo intento!</translation>
    </message>
    <message>
        <source>You solved the puzzle on your third attempt!</source>
        <translation>¡Has resuelto el rompecabezas al tercer intento!</translation>
    </message>
    <message>
        <source>...but you required %1 attempts to solve the puzzle.</source>
        <translation>...pero has necesitado %1 intentos para resolverlo.</translation>
    </message>
    <message>
        <source>You&apos;ve solved the Dediv Ozorav puzzle!</source>
        <translation>¡Has resuelto el rompecabezas Dediv Ozorav!</translation>
    </message>
    <message>
        <source>You&apos;ve solved the Zizev Azevaz puzzle!</source>
        <translation>¡Has resuelto el rompecabezas Zizev Azevaz!</translation>
    </message>
</context>
</TS>
