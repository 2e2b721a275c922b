<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AccessConversion</name>
    <message>
        <source>it has no card table (tblPokemon_Info).</source>
        <translation>no tiene tabla de cartas (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>its card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>a su tabla de cartas (tblPokemon_Info) le faltan las columnas %1.</translation>
    </message>
    <message>
        <source>the converted file cannot be opened: %1</source>
        <translation>no se puede abrir el archivo convertido: %1</translation>
    </message>
    <message>
        <source>Converting the Access catalogue...</source>
        <translation>Convirtiendo el catálogo de Access...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Converting the Access catalogue: table %1...</source>
        <translation>Convirtiendo el catálogo de Access: tabla %1...</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is a Microsoft Access database, which this program cannot open directly.

Convert it to this program&apos;s format? The original is kept beside it as &quot;%3&quot;.</source>
        <translation>El catálogo «%1» de la carpeta «%2» es una base de datos de Microsoft Access, que este programa no puede abrir directamente.

¿Convertirlo al formato de este programa? El original se guarda a su lado como «%3».</translation>
    </message>
    <message>
        <source>The Access catalogue &quot;%1&quot; in the folder &quot;%2&quot; was not converted: %3

The original is unchanged.</source>
        <translation>El catálogo de Access «%1» de la carpeta «%2» no se convirtió: %3

El original no ha cambiado.</translation>
    </message>
    <message>
        <source>the converter (%1) could not be started: %2</source>
        <translation>no se pudo iniciar el conversor (%1): %2</translation>
    </message>
    <message>
        <source>the Access reader stopped unexpectedly; the file may be damaged.</source>
        <translation>el lector de Access se detuvo inesperadamente; puede que el archivo esté dañado.</translation>
    </message>
    <message>
        <source>the conversion took longer than %1 seconds and was stopped.</source>
        <translation>la conversión tardó más de %1 segundos y se detuvo.</translation>
    </message>
    <message>
        <source>the conversion was cancelled.</source>
        <translation>se canceló la conversión.</translation>
    </message>
    <message>
        <source>the converter failed (exit status %1).</source>
        <translation>el conversor falló (estado de salida %1).</translation>
    </message>
    <message>
        <source>it is not a card catalogue: </source>
        <translation>no es un catálogo de cartas: </translation>
    </message>
    <message>
        <source>the original could not be renamed to &quot;%1&quot;.</source>
        <translation>no se pudo cambiar el nombre del original a «%1».</translation>
    </message>
    <message>
        <source>the converted catalogue could not be given the name &quot;%1&quot;.</source>
        <translation>no se pudo dar al catálogo convertido el nombre «%1».</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Selections</source>
        <translation>Selecciones</translation>
    </message>
    <message>
        <source>Choose which cards to show</source>
        <translation>Elige qué cartas mostrar</translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation>Info Pokémon</translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation>Info carta</translation>
    </message>
    <message>
        <source>Card picture</source>
        <translation>Imagen de la carta</translation>
    </message>
    <message>
        <source>Jump to a card of the selection by its name</source>
        <translation>Ir a una carta de la selección por su nombre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of Caught Recordset</source>
        <translation>%1 de «Cartas conseguidas»</translation>
    </message>
</context>
<context>
    <name>CardFieldNames</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Evoluciona de</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Zelviro #</source>
        <translation>Número Zelviro</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Técnicas</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Otras técnicas</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Evoluciona en</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Rareza</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Expansión</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>Puntos de salud</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-datos</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Poké-Poder o ataque</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Otro ataque</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>¿Cuántas?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>Número de carta</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>¿La tengo?</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Name</source>
        <translation>Nbre.</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Evoluciona de</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Zelviro #</source>
        <translation>N.º Zelviro</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Técnicas</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Otras técnicas</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Evoluc.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Evol. en</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Rareza</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Expansión</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-datos</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Poké-Poder o ataque</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Otro ataque</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>¿Cuántas?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>N.º carta</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>¿Tengo?</translation>
    </message>
</context>
<context>
    <name>CardSetNames</name>
    <message>
        <source>Base Set</source>
        <translation>Set Básico</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Jungla</translation>
    </message>
    <message>
        <source>Fossil</source>
        <translation>Fósil</translation>
    </message>
</context>
<context>
    <name>CatalogueError</name>
    <message>
        <source>There is no catalogue file of that name in this folder. Start the program in the folder that holds your catalogue. zelviro-launcher keeps your own catalogue in &quot;%1&quot;: run zelviro-launcher to open it there, or to make the sample catalogue there when there is none.</source>
        <translation>En esta carpeta no hay ningún archivo de catálogo con ese nombre. Inicia el programa en la carpeta que contiene tu catálogo. zelviro-launcher guarda tu propio catálogo en «%1»: ejecuta zelviro-launcher para abrirlo allí, o para crear allí el catálogo de ejemplo si no hay ninguno.</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a catalogue file.</source>
        <translation>Ese nombre es de una carpeta o de un dispositivo, no de un archivo de catálogo.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>It is a Microsoft Access database. This program keeps its catalogue in its own format and cannot open Access files directly.</source>
        <translation>Es una base de datos de Microsoft Access. Este programa guarda su catálogo en un formato propio y no puede abrir directamente archivos de Access.</translation>
    </message>
    <message>
        <source>It is not a catalogue database.</source>
        <translation>No es una base de datos de catálogo.</translation>
    </message>
    <message>
        <source>The catalogue database is damaged or cannot be read: %1</source>
        <translation>La base de datos del catálogo está dañada o no se puede leer: %1</translation>
    </message>
    <message>
        <source>The database has no card table (tblPokemon_Info).</source>
        <translation>La base de datos no tiene tabla de cartas (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>The card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>A la tabla de cartas (tblPokemon_Info) le faltan las columnas %1.</translation>
    </message>
    <message>
        <source>The program does not work on this catalogue: %1. A catalogue made by this program or converted from an Access file has no such thing.</source>
        <translation>El programa no trabaja con este catálogo: %1. Un catálogo creado por este programa o convertido de un archivo de Access no tiene nada así.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be opened.

%3</source>
        <translation>No se puede abrir el catálogo «%1» de la carpeta «%2».

%3</translation>
    </message>
    <message>
        <source>A damaged journal was found beside it (&quot;%1&quot;): %2. Nothing was changed: the catalogue and the journal are both kept as they were, in that folder.</source>
        <translation>Se encontró a su lado un diario dañado («%1»): %2. No se ha cambiado nada: el catálogo y el diario se conservan tal como estaban, en esa carpeta.</translation>
    </message>
    <message>
        <source>An interrupted write was found: its journal (&quot;%1&quot;) lies beside the catalogue. It is opened here for reading only; the program&apos;s window finishes the write the next time it opens the catalogue.</source>
        <translation>Se encontró una escritura interrumpida: su diario («%1») está junto al catálogo. Aquí se abre solo para leer; la ventana del programa termina la escritura la próxima vez que abra el catálogo.</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>%1 — caught</source>
        <translation>%1 – conseguidas</translation>
    </message>
    <message>
        <source>%1 — missing</source>
        <translation>%1 – faltan</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>A selection&apos;s short name, at the start of the navigation bar&apos;s narrow caption (&quot;Jungle: missing (52)&quot;); the bar&apos;s box is about 100 pixels wide.</extracomment>
        <translation>Básicos</translation>
    </message>
    <message>
        <source>Stage 1</source>
        <translation>Fase 1</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Fase 2</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Jungla</translation>
    </message>
    <message>
        <source>Fossil</source>
        <translation>Fósil</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>%1: caught</source>
        <translation>%1: conseguidas</translation>
    </message>
    <message>
        <source>Caught</source>
        <translation>Conseguidas</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: faltan</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Faltan</translation>
    </message>
    <message>
        <source>%1 — caught (%L2)</source>
        <translation>%1 – conseguidas (%L2)</translation>
    </message>
    <message>
        <source>%1: caught (%L2)</source>
        <translation>%1: conseg. (%L2)</translation>
    </message>
    <message>
        <source>Caught (%L1)</source>
        <translation>Conseg. (%L1)</translation>
    </message>
    <message>
        <source>%1 — missing (%L2)</source>
        <translation>%1 – faltan (%L2)</translation>
    </message>
    <message>
        <source>%1: missing (%L2)</source>
        <translation>%1: faltan (%L2)</translation>
    </message>
    <message>
        <source>Missing (%L1)</source>
        <translation>Faltan (%L1)</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Todo</translation>
    </message>
</context>
<context>
    <name>CountBoxAccessible</name>
    <message>
        <source>unavailable</source>
        <translation>no disponible</translation>
    </message>
</context>
<context>
    <name>CountCheck</name>
    <message>
        <source>Only Valid Numbers are allowed here!</source>
        <translation>¡Aquí solo se admiten números válidos!</translation>
    </message>
    <message>
        <source>You don&apos;t REALLY have that many! - Try a number between 0 and %1</source>
        <translation>¡No tienes DE VERDAD tantas! – Prueba con un número entre 0 y %1</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>there is no file of that name</source>
        <translation>no hay ningún archivo con ese nombre</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>that is a folder, not an Access file</source>
        <translation>eso es una carpeta, no un archivo de Access</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>eso no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a Microsoft Access (Jet or ACE) database</source>
        <translation>no es una base de datos de Microsoft Access (Jet o ACE)</translation>
    </message>
    <message>
        <source>the file is truncated: %1 bytes are not whole database pages</source>
        <translation>el archivo está truncado: %1 bytes no son páginas enteras de base de datos</translation>
    </message>
    <message>
        <source>the database header cannot be read</source>
        <translation>no se puede leer la cabecera de la base de datos</translation>
    </message>
    <message>
        <source>the list of tables cannot be read</source>
        <translation>no se puede leer la lista de tablas</translation>
    </message>
    <message>
        <source>there is no table &quot;%1&quot;</source>
        <translation>no hay ninguna tabla «%1»</translation>
    </message>
    <message>
        <source>the columns of table &quot;%1&quot; cannot be read</source>
        <translation>no se pueden leer las columnas de la tabla «%1»</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; has no columns</source>
        <translation>la tabla «%1» no tiene columnas</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be found on its page</source>
        <translation>no se encuentra una fila de la tabla «%1» en su página</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be read</source>
        <translation>no se puede leer una fila de la tabla «%1»</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; names a column that is not there</source>
        <translation>una fila de la tabla «%1» nombra una columna que no existe</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; of table &quot;%2&quot;: %3</source>
        <translation>columna «%1» de la tabla «%2»: %3</translation>
    </message>
    <message>
        <source>the value lies outside its page</source>
        <translation>el valor está fuera de su página</translation>
    </message>
    <message>
        <source>the value is cut short</source>
        <translation>el valor está cortado</translation>
    </message>
    <message>
        <source>the text is longer than 16 MB</source>
        <translation>el texto ocupa más de 16 MB</translation>
    </message>
    <message>
        <source>the picture or object has an unknown layout</source>
        <translation>la imagen u objeto tiene una estructura desconocida</translation>
    </message>
    <message>
        <source>the picture or object is longer than 16 MB</source>
        <translation>la imagen u objeto ocupa más de 16 MB</translation>
    </message>
    <message>
        <source>a page of the picture or object cannot be read</source>
        <translation>no se puede leer una página de la imagen u objeto</translation>
    </message>
    <message>
        <source>a page of the picture or object is damaged</source>
        <translation>una página de la imagen u objeto está dañada</translation>
    </message>
    <message>
        <source>a page of the picture or object is empty</source>
        <translation>una página de la imagen u objeto está vacía</translation>
    </message>
    <message>
        <source>the picture or object runs on past its length</source>
        <translation>la imagen u objeto continúa más allá de su longitud</translation>
    </message>
    <message>
        <source>the reader cannot be started: %1</source>
        <translation>no se puede iniciar el lector: %1</translation>
    </message>
    <message>
        <source>the reader cannot be waited for: %1</source>
        <translation>no se puede esperar al lector: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: the Access file is damaged: %2</source>
        <translation>no se puede convertir «%1»: el archivo de Access está dañado: %2</translation>
    </message>
    <message>
        <source>the reader needed more than its %1 MiB of memory and was stopped</source>
        <translation>el lector necesitó más de sus %1 MiB de memoria y se detuvo</translation>
    </message>
    <message>
        <source>the reader ran past its %1 seconds and was stopped</source>
        <translation>el lector superó sus %1 segundos y se detuvo</translation>
    </message>
    <message>
        <source>the reader used up its %1 seconds of processor time and was stopped</source>
        <translation>el lector agotó sus %1 segundos de tiempo de procesador y se detuvo</translation>
    </message>
    <message>
        <source>the reader said more than it could have read</source>
        <translation>el lector comunicó más de lo que pudo haber leído</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1, %2)</source>
        <translation>el lector falló (señal %1, %2)</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1)</source>
        <translation>el lector falló (señal %1)</translation>
    </message>
    <message>
        <source>the reader ended without a result (exit status %1)</source>
        <translation>el lector terminó sin resultado (estado de salida %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be checked: %2</source>
        <translation>no se puede comprobar «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder</source>
        <translation>«%1» es una carpeta</translation>
    </message>
    <message>
        <source>the target is the Access file itself</source>
        <translation>el destino es el propio archivo de Access</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists; give --force to replace it</source>
        <translation>«%1» ya existe; indica --force para reemplazarlo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» no es un archivo normal</translation>
    </message>
    <message>
        <source>the new file does not check out: %1</source>
        <translation>el archivo nuevo no supera la comprobación: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; holds %2 rows, not the %3 read</source>
        <translation>la tabla «%1» contiene %2 filas, no las %3 leídas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: %2</source>
        <translation>no se puede convertir «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no tables</source>
        <translation>«%1» no contiene tablas</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be written: %2</source>
        <translation>no se puede escribir una fila de la tabla «%1»: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot;: %2 rows read, its header says %3</source>
        <translation>tabla «%1»: %2 filas leídas, su cabecera indica %3</translation>
    </message>
    <message>
        <source>the new database cannot be made: %1</source>
        <translation>no se puede crear la base de datos nueva: %1</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be made: %2</source>
        <translation>no se puede crear la tabla «%1»: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be filled: %2</source>
        <translation>no se puede llenar la tabla «%1»: %2</translation>
    </message>
    <message>
        <source>index &quot;%1&quot; of table &quot;%2&quot; cannot be made: %3</source>
        <translation>no se puede crear el índice «%1» de la tabla «%2»: %3</translation>
    </message>
    <message>
        <source>the new database cannot be handed over: %1</source>
        <translation>no se puede entregar la base de datos nueva: %1</translation>
    </message>
    <message>
        <source>the conversion ran past its time limit</source>
        <translation>la conversión superó su límite de tiempo</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot take a new file: %2</source>
        <translation>la carpeta «%1» no admite un archivo nuevo: %2</translation>
    </message>
    <message>
        <source>the target&apos;s name is too long</source>
        <translation>el nombre del destino es demasiado largo</translation>
    </message>
    <message>
        <source>the new file cannot be written: %1</source>
        <translation>no se puede escribir el archivo nuevo: %1</translation>
    </message>
    <message>
        <source>the new file cannot be saved to disk: %1</source>
        <translation>no se puede guardar el archivo nuevo en el disco: %1</translation>
    </message>
    <message>
        <source>the new file cannot be read back: %1</source>
        <translation>no se puede volver a leer el archivo nuevo: %1</translation>
    </message>
    <message>
        <source>the new file cannot be given its name: %1</source>
        <translation>no se puede dar su nombre al archivo nuevo: %1</translation>
    </message>
    <message>
        <source>the new file cannot replace &quot;%1&quot;: %2</source>
        <translation>el archivo nuevo no puede reemplazar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>the catalogue is not open</source>
        <translation>el catálogo no está abierto</translation>
    </message>
</context>
<context>
    <name>NavigationArrowAccessible</name>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, no disponible</translation>
    </message>
</context>
<context>
    <name>Selections</name>
    <message>
        <source>Basic </source>
        <translation>Básico </translation>
    </message>
    <message>
        <source>Show Only Basic Pokemon</source>
        <translation>Mostrar solo Pokémon Básicos</translation>
    </message>
    <message>
        <source>Basic Pokemon</source>
        <translation>Pokémon Básicos</translation>
    </message>
    <message>
        <source>Stage 1 </source>
        <translation>Fase 1 </translation>
    </message>
    <message>
        <source>Show Only Stage 1 Pokemon</source>
        <translation>Mostrar solo Pokémon de Fase 1</translation>
    </message>
    <message>
        <source>Stage 1 Pokemon</source>
        <translation>Pokémon Fase 1</translation>
    </message>
    <message>
        <source>Stage 2 </source>
        <translation>Fase 2 </translation>
    </message>
    <message>
        <source>Show Only Stage 2 Pokemon</source>
        <translation>Mostrar solo Pokémon de Fase 2</translation>
    </message>
    <message>
        <source>Stage 2 Pokemon</source>
        <translation>Pokémon Fase 2</translation>
    </message>
    <message>
        <source>Base Set</source>
        <translation>Set Básico</translation>
    </message>
    <message>
        <source>Base Set Pokemon Cards</source>
        <translation>Cartas Pokémon del Set Básico</translation>
    </message>
    <message>
        <source>Base Card Set (102)</source>
        <translation>Set Básico (102)</translation>
    </message>
    <message>
        <source>Jungle Set</source>
        <translation>Jungla</translation>
    </message>
    <message>
        <source>Jungle Set Pokemon Cards</source>
        <translation>Cartas Pokémon de la expansión Jungla</translation>
    </message>
    <message>
        <source>Jungle Card Set (64)</source>
        <translation>Exp. Jungla (64)</translation>
    </message>
    <message>
        <source>Fossil Set</source>
        <translation>Fósil</translation>
    </message>
    <message>
        <source>Fossil Set Pokemon Cards</source>
        <translation>Cartas Pokémon de la expansión Fósil</translation>
    </message>
    <message>
        <source>Fossil Card Set (62)</source>
        <translation>Exp. Fósil (62)</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Trainer Cards</source>
        <translation>Cartas Entrenador</translation>
    </message>
    <message>
        <source>Other Cards</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Assorted (Energy, Japanese, etc)</source>
        <translation>Variadas (Energía, japonesas, etc.)</translation>
    </message>
    <message>
        <source>Full Zelviro</source>
        <translation>Todo Zelviro</translation>
    </message>
    <message>
        <source>Show All Pokemon Cards</source>
        <translation>Mostrar todas las cartas Pokémon</translation>
    </message>
</context>
<context>
    <name>StoredCountNotice</name>
    <message>
        <source>The card &quot;%1&quot; holds the count &quot;%2&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>La carta «%1» tiene la cantidad «%2» en el catálogo. La casilla queda vacía; la cantidad guardada se mantiene hasta que la cambies.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; (set %2, number %3) holds the count &quot;%4&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>La carta «%1» (expansión %2, número %3) tiene la cantidad «%4» en el catálogo. La casilla queda vacía; la cantidad guardada se mantiene hasta que la cambies.</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>The help file %1 was not found in the folder %2.</source>
        <translation>No se encontró el archivo de ayuda %1 en la carpeta %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: the viewer for text files (%2) could not be started.</source>
        <translation>No se puede mostrar el archivo de ayuda %1: no se pudo iniciar el visor de archivos de texto (%2).</translation>
    </message>
    <message>
        <source>The viewer for text files (%2) could not show the help file %1.</source>
        <translation>El visor de archivos de texto (%2) no pudo mostrar el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>UnsavedChange</name>
    <message>
        <source>a card no longer in the catalogue</source>
        <translation>una carta que ya no está en el catálogo</translation>
    </message>
    <message>
        <source>the card &quot;%1&quot;</source>
        <translation>la carta «%1»</translation>
    </message>
    <message>
        <source>Your change to %1 could not be saved:
%2

%3</source>
        <translation>No se pudo guardar tu cambio en %1:
%2

%3</translation>
    </message>
    <message>
        <source>It stays on screen and is saved when you leave the card.</source>
        <translation>Se queda en pantalla y se guarda cuando dejes la carta.</translation>
    </message>
    <message>
        <source>Try again, discard the change, or cancel to keep the window open?</source>
        <translation>¿Reintentar, descartar el cambio o cancelar para dejar la ventana abierta?</translation>
    </message>
    <message>
        <source>zelviro: ending on %1: your change to %2 could not be saved and is lost: %3</source>
        <translation>zelviro: terminando por %1: no se pudo guardar tu cambio en %2 y se ha perdido: %3</translation>
    </message>
    <message>
        <source>The card you went to</source>
        <translation>La carta a la que fuiste</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation>La carta «%1»</translation>
    </message>
    <message>
        <source>The card shown before stays on screen.</source>
        <translation>La carta mostrada antes se queda en pantalla.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; stays on screen.</source>
        <translation>La carta «%1» se queda en pantalla.</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2

%3 Try again in a moment.</source>
        <translation>%1 no se pudo leer:
%2

%3 Vuelve a intentarlo dentro de un momento.</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>First card</source>
        <translation>Primera carta</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Carta anterior</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Carta siguiente</translation>
    </message>
    <message>
        <source>Last card</source>
        <translation>Última carta</translation>
    </message>
</context>
<context>
    <name>about::frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>About Zelviro TCG</source>
        <translation>Acerca de Zelviro TCG</translation>
    </message>
    <message>
        <source>Zelviro TCG icon</source>
        <translation>Icono de Zelviro TCG</translation>
    </message>
    <message>
        <source>We Caught &apos;em All - Now you can too!</source>
        <translation>¡Las tenemos todas! – Ahora tú también</translation>
    </message>
    <message>
        <source>Copyright © the Zelviro TCG authors</source>
        <translation>Copyright © los autores de Zelviro TCG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>Zelviro TCG is neither endorsed nor authorised by the holders of the rights in the Pokémon trading card game.</source>
        <translation>Zelviro TCG no está respaldado ni autorizado por los titulares de los derechos del juego de cartas coleccionables Pokémon.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Starts the system-information tool</source>
        <translation>Inicia la herramienta de información del sistema</translation>
    </message>
    <message>
        <source>Zelviro TCG - V%1</source>
        <translation>Zelviro TCG – V%1</translation>
    </message>
</context>
<context>
    <name>browser::CardAnnouncer</name>
    <message>
        <source>No cards</source>
        <translation>No hay cartas</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>browser::DataControl</name>
    <message>
        <source>ticked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>¿Tengo?</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>¿Cuántas?</translation>
    </message>
    <message>
        <source>%1 is now %2 in the catalogue; your change makes it %3</source>
        <translation>«%1» es ahora %2 en el catálogo; tu cambio lo deja en %3</translation>
    </message>
    <message>
        <source>Another program has changed the card &quot;%1&quot; since it was shown:

%2.

Save your change anyway? Yes saves it over the other program&apos;s; No keeps what is stored and drops your change.</source>
        <translation>Otro programa ha cambiado la carta «%1» desde que se mostró:

%2.

¿Guardar tu cambio de todos modos? Sí lo guarda por encima del del otro programa; No conserva lo guardado y descarta tu cambio.</translation>
    </message>
    <message>
        <source>the catalogue is not open</source>
        <translation>el catálogo no está abierto</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionMenu</name>
    <message>
        <source>&amp;Collection</source>
        <translation>&amp;Colección</translation>
    </message>
    <message>
        <source>&amp;Find Card…</source>
        <translation>&amp;Buscar carta…</translation>
    </message>
    <message>
        <source>Show &amp;All Cards</source>
        <translation>Mostrar &amp;todas las cartas</translation>
    </message>
    <message>
        <source>Show &amp;Caught Cards</source>
        <translation>Mostrar las cartas &amp;conseguidas</translation>
    </message>
    <message>
        <source>Show &amp;Missing Cards</source>
        <translation>Mostrar las cartas que &amp;faltan</translation>
    </message>
    <message>
        <source>Collection &amp;Report…</source>
        <translation>&amp;Informe de la colección…</translation>
    </message>
    <message>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Exportar a CSV…</translation>
    </message>
    <message>
        <source>&amp;Import from CSV…</source>
        <translation>Im&amp;portar de CSV…</translation>
    </message>
    <message>
        <source>The card %1 is not among the cards shown now.</source>
        <translation>La carta %1 no está entre las cartas que se muestran ahora.</translation>
    </message>
    <message>
        <source>Export Co&amp;pies to CSV…</source>
        <translation>E&amp;xportar ejemplares a CSV…</translation>
    </message>
    <message>
        <source>Import Copie&amp;s from CSV…</source>
        <translation>Importar ejemplares &amp;de CSV…</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionTools</name>
    <message>
        <source>Importing %1…</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Writing the collection report…</source>
        <translation>Escribiendo el informe de la colección…</translation>
    </message>
    <message>
        <source>The collection report could not be written:
%1</source>
        <translation>No se pudo escribir el informe de la colección:
%1</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read.</source>
        <translation>No se puede leer el informe de la colección %1.</translation>
    </message>
    <message>
        <source>Zelviro collection.csv</source>
        <translation>Colección Zelviro.csv</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Escribiendo %1…</translation>
    </message>
    <message>
        <source>The export was cancelled: no file was written.</source>
        <translation>Se canceló la exportación: no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The cards could not be exported to %1:
%2</source>
        <translation>No se pudieron exportar las cartas a %1:
%2</translation>
    </message>
    <message>
        <source>The catalogue is read-only: nothing can be imported into it.</source>
        <translation>El catálogo es de solo lectura: no se puede importar nada en él.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importar de CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported:
%2

Nothing was changed.</source>
        <translation>No se puede importar el archivo %1:
%2

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Write these changes to the catalogue?</source>
        <translation>¿Escribir estos cambios en el catálogo?</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was changed.</source>
        <translation>Se canceló la importación: no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported:
%2

Nothing was changed.</source>
        <translation>No se pudo importar el archivo %1:
%2

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The file %1 has 1 row of cards.</source>
        <translation>El archivo %1 tiene 1 fila de cartas.</translation>
    </message>
    <message>
        <source>The file %1 has %2 rows of cards.</source>
        <translation>El archivo %1 tiene %2 filas de cartas.</translation>
    </message>
    <message>
        <source>It changes 1 card.</source>
        <translation>Cambia 1 carta.</translation>
    </message>
    <message>
        <source>It changes %1 cards.</source>
        <translation>Cambia %1 cartas.</translation>
    </message>
    <message>
        <source>1 row says what its card holds already.</source>
        <translation>1 fila dice lo que su carta ya tiene.</translation>
    </message>
    <message>
        <source>%1 rows say what their cards hold already.</source>
        <translation>%1 filas dicen lo que sus cartas ya tienen.</translation>
    </message>
    <message>
        <source>1 row is left out:</source>
        <translation>1 fila se deja fuera:</translation>
    </message>
    <message>
        <source>%1 rows are left out:</source>
        <translation>%1 filas se dejan fuera:</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… y %1 más.</translation>
    </message>
    <message>
        <source>1 card written to %1.</source>
        <translation>1 carta escrita en %1.</translation>
    </message>
    <message>
        <source>%1 cards written to %2.</source>
        <translation>%1 cartas escritas en %2.</translation>
    </message>
    <message>
        <source>1 card changed.</source>
        <translation>1 carta cambiada.</translation>
    </message>
    <message>
        <source>%1 cards changed.</source>
        <translation>%1 cartas cambiadas.</translation>
    </message>
    <message>
        <source>1 row is refused:</source>
        <translation>1 fila se rechaza:</translation>
    </message>
    <message>
        <source>%1 rows are refused:</source>
        <translation>%1 filas se rechazan:</translation>
    </message>
    <message>
        <source>The file %1 holds 1 copy.</source>
        <translation>El archivo %1 contiene 1 ejemplar.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of 1 card.</source>
        <translation>El archivo %1 contiene %2 ejemplares de 1 carta.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of %3 cards.</source>
        <translation>El archivo %1 contiene %2 ejemplares de %3 cartas.</translation>
    </message>
    <message>
        <source>The catalogue has no table of copies yet: it gains one beside the card table, which stays as it is.</source>
        <translation>El catálogo aún no tiene una tabla de ejemplares: tendrá una junto a la tabla de cartas, que queda como está.</translation>
    </message>
    <message>
        <source>No copies are recorded of these cards yet.</source>
        <translation>Aún no hay ejemplares registrados de estas cartas.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the 1 copy recorded of these cards now.</source>
        <translation>Los ejemplares del archivo sustituyen al único ejemplar registrado ahora de estas cartas.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the %1 copies recorded of these cards now.</source>
        <translation>Los ejemplares del archivo sustituyen a los %1 ejemplares registrados ahora de estas cartas.</translation>
    </message>
    <message>
        <source>The copies of other cards stay as they are.</source>
        <translation>Los ejemplares de otras cartas quedan como están.</translation>
    </message>
    <message>
        <source>Zelviro copies.csv</source>
        <translation>Ejemplares Zelviro.csv</translation>
    </message>
    <message>
        <source>Export Copies to CSV</source>
        <translation>Exportar ejemplares a CSV</translation>
    </message>
    <message>
        <source>The copies could not be exported to %1:
%2</source>
        <translation>No se pudieron exportar los ejemplares a %1:
%2</translation>
    </message>
    <message>
        <source>1 copy written to %1.</source>
        <translation>1 ejemplar escrito en %1.</translation>
    </message>
    <message>
        <source>%1 copies written to %2.</source>
        <translation>%1 ejemplares escritos en %2.</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out.</source>
        <translation>Se dejó fuera 1 ejemplar de una carta que ya no está en el catálogo.</translation>
    </message>
    <message>
        <source>%1 copies of cards no longer in the catalogue were left out.</source>
        <translation>Se dejaron fuera %1 ejemplares de cartas que ya no están en el catálogo.</translation>
    </message>
    <message>
        <source>Import Copies from CSV</source>
        <translation>Importar ejemplares de CSV</translation>
    </message>
    <message>
        <source>The file %1 holds no copies.</source>
        <translation>El archivo %1 no contiene ejemplares.</translation>
    </message>
    <message>
        <source>Record these copies in the catalogue?</source>
        <translation>¿Registrar estos ejemplares en el catálogo?</translation>
    </message>
    <message>
        <source>1 copy recorded.</source>
        <translation>1 ejemplar registrado.</translation>
    </message>
    <message>
        <source>%1 copies recorded.</source>
        <translation>%1 ejemplares registrados.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesDialog</name>
    <message>
        <source>Copies of %1</source>
        <translation>Ejemplares de %1</translation>
    </message>
    <message>
        <source>Cop&amp;ies recorded:</source>
        <translation>E&amp;jemplares anotados:</translation>
    </message>
    <message>
        <source>Copies recorded</source>
        <translation>Ejemplares anotados</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Acquired</source>
        <translation>Adquirida</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Cambiar…</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Quitar…</translation>
    </message>
    <message>
        <source>The catalogue cannot be written: its copies are shown here, but none can be added, changed or removed.</source>
        <translation>El catálogo no se puede escribir: sus ejemplares se muestran aquí, pero no se puede añadir, cambiar ni quitar ninguno.</translation>
    </message>
    <message>
        <source>No catalogue is open.</source>
        <translation>No hay ningún catálogo abierto.</translation>
    </message>
    <message>
        <source>The copies could not be read.</source>
        <translation>No se pudieron leer los ejemplares.</translation>
    </message>
    <message>
        <source>No copy of this card is recorded.</source>
        <translation>No hay ningún ejemplar anotado de esta carta.</translation>
    </message>
    <message>
        <source>1 copy of this card is recorded.</source>
        <translation>Hay 1 ejemplar anotado de esta carta.</translation>
    </message>
    <message>
        <source>%L1 copies of this card are recorded.</source>
        <translation>Hay %L1 ejemplares anotados de esta carta.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; is empty.</source>
        <translation>Ejemplares anotados: %L1. «¿Cuántas?» está vacío.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; says %2.</source>
        <translation>Ejemplares anotados: %L1. «¿Cuántas?» dice %2.</translation>
    </message>
    <message>
        <source>Tick &quot;Caught it?&quot; in the window to set &quot;How Many?&quot;.</source>
        <translation>Marca «¿Tengo?» en la ventana para poner «¿Cuántas?».</translation>
    </message>
    <message>
        <source>&amp;Set &quot;How Many?&quot; to %1</source>
        <translation>&amp;Poner «¿Cuántas?» a %1</translation>
    </message>
    <message>
        <source>This is the first copy recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot;. To keep it, the catalogue gains a table of copies beside its cards; the cards stay as they are, and earlier versions of the program still open the catalogue.

Add the table of copies to the catalogue?</source>
        <translation>Es el primer ejemplar anotado en el catálogo «%1» de la carpeta «%2». Para guardarlo, el catálogo recibe una tabla de ejemplares junto a sus cartas; las cartas se quedan como están y las versiones anteriores del programa siguen abriendo el catálogo.

¿Añadir la tabla de ejemplares al catálogo?</translation>
    </message>
    <message>
        <source>The copy could not be saved:
%1</source>
        <translation>No se pudo guardar el ejemplar:
%1</translation>
    </message>
    <message>
        <source>Remove this copy (%1) from the copies of %2?</source>
        <translation>¿Quitar este ejemplar (%1) de los ejemplares de %2?</translation>
    </message>
    <message>
        <source>The copy could not be removed:
%1</source>
        <translation>No se pudo quitar el ejemplar:
%1</translation>
    </message>
    <message>
        <source>&quot;How Many?&quot; now says %1; it is saved when you leave the card.</source>
        <translation>«¿Cuántas?» dice ahora %1; se guarda cuando dejas la carta.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesTool</name>
    <message>
        <source>C&amp;opies of This Card…</source>
        <translation>E&amp;jemplares de esta carta…</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopyEditor</name>
    <message>
        <source>Add a Copy of %1</source>
        <translation>Añadir un ejemplar de %1</translation>
    </message>
    <message>
        <source>Change a Copy of %1</source>
        <translation>Cambiar un ejemplar de %1</translation>
    </message>
    <message>
        <source>PSA, BGS, CGC…</source>
        <translation>PSA, BGS, CGC…</translation>
    </message>
    <message>
        <source>9, 9.5, 10…</source>
        <translation>9; 9,5; 10…</translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation>por ejemplo %1</translation>
    </message>
    <message>
        <source>&amp;Edition:</source>
        <translation>&amp;Edición:</translation>
    </message>
    <message>
        <source>C&amp;ondition:</source>
        <translation>Es&amp;tado:</translation>
    </message>
    <message>
        <source>&amp;Grading company:</source>
        <translation>Empresa de &amp;gradación:</translation>
    </message>
    <message>
        <source>G&amp;rade:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Ac&amp;quired on:</source>
        <translation>&amp;Adquirida el:</translation>
    </message>
    <message>
        <source>&amp;Paid:</source>
        <translation>&amp;Pagado:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Comentario:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Write it as %2.</source>
        <translation>«%1» no es una fecha. Escríbela así: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of zero or more. Write it as %2, with at most four decimals.</source>
        <translation>«%1» no es un importe de cero o más. Escríbelo así: %2, con cuatro decimales como mucho.</translation>
    </message>
</context>
<context>
    <name>browser::collection::FindCardBox</name>
    <message>
        <source>Find Card</source>
        <translation>Buscar carta</translation>
    </message>
    <message>
        <source>&amp;Name, or a part of it:</source>
        <translation>&amp;Nombre, o una parte:</translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation>Nombre que buscar</translation>
    </message>
    <message>
        <source>Pikachu, char, poké…</source>
        <translation>Pikachu, char, poké…</translation>
    </message>
    <message>
        <source>In the &amp;whole catalogue</source>
        <translation>En &amp;todo el catálogo</translation>
    </message>
    <message>
        <source>Find among all cards, not only those the window shows; going to a card then shows Full Zelviro</source>
        <translation>Buscar entre todas las cartas, no solo entre las que muestra la ventana; ir a una carta muestra entonces «Todo Zelviro»</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Cartas encontradas</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Estado de la búsqueda</translation>
    </message>
    <message>
        <source>%1 — %2 %3</source>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>The names cannot be read: %1</source>
        <translation>No se pueden leer los nombres: %1</translation>
    </message>
    <message>
        <source>Type a name, or a part of it.</source>
        <translation>Escribe un nombre, o una parte.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No card&apos;s name holds this.</source>
        <translation>Ningún nombre de carta contiene esto.</translation>
    </message>
    <message>
        <source>No card shown holds this in its name; try the whole catalogue.</source>
        <translation>Ninguna carta mostrada contiene esto en su nombre; prueba con todo el catálogo.</translation>
    </message>
    <message>
        <source>%1 of %2 cards listed: type more of the name.</source>
        <translation>%1 de %2 cartas en la lista: escribe más del nombre.</translation>
    </message>
    <message>
        <source>%1 found so far…</source>
        <translation>%1 encontradas hasta ahora…</translation>
    </message>
    <message>
        <source>1 card found.</source>
        <translation>1 carta encontrada.</translation>
    </message>
    <message>
        <source>%1 cards found.</source>
        <translation>%1 cartas encontradas.</translation>
    </message>
</context>
<context>
    <name>browser::collection::ReportWindow</name>
    <message>
        <source>Collection Report</source>
        <translation>Informe de la colección</translation>
    </message>
    <message>
        <source>Collection report</source>
        <translation>Informe de la colección</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>the journal could not be played back</source>
        <translation>no se pudo reproducir el diario</translation>
    </message>
    <message>
        <source>it names another file (a super-journal) that it would have deleted</source>
        <translation>nombra otro archivo (un superdiario) que habría borrado</translation>
    </message>
    <message>
        <source>the catalogue cannot be read to try the journal on a copy</source>
        <translation>no se puede leer el catálogo para probar el diario en una copia</translation>
    </message>
</context>
<context>
    <name>catalogue::CardTableScreening</name>
    <message>
        <source>its card table (%1) is a view, which keeps nothing written to it</source>
        <translation>su tabla de cartas (%1) es una vista, que no guarda nada de lo que se escribe en ella</translation>
    </message>
    <message>
        <source>its card table (%1) is a virtual table (module %2), which need not store what is written to it</source>
        <translation>su tabla de cartas (%1) es una tabla virtual (módulo %2), que no tiene por qué guardar lo que se escribe en ella</translation>
    </message>
</context>
<context>
    <name>catalogue::CatalogueDatabase</name>
    <message>
        <source>another program changed the card since it was shown</source>
        <translation>otro programa cambió la carta desde que se mostró</translation>
    </message>
    <message>
        <source>the name of its journal (&quot;%1&quot;) is taken by a link to a file that is not there, so no change can be saved</source>
        <translation>el nombre de su diario («%1») lo ocupa un enlace a un archivo que no existe, así que no se puede guardar ningún cambio</translation>
    </message>
    <message>
        <source>its write-ahead log (&quot;%1&quot;) cannot be folded into it (%2), so a change saved now would be kept in the log only, which a copy of the catalogue file alone lacks; the log and its index stay beside the catalogue as they are</source>
        <translation>su registro de escritura anticipada («%1») no se puede incorporar (%2), así que un cambio guardado ahora solo quedaría en el registro, que falta en una simple copia del archivo del catálogo; el registro y su índice se quedan tal como están junto al catálogo</translation>
    </message>
    <message>
        <source>the catalogue file was replaced or removed while the program had it open; close the program and start it again to open the file that is there now</source>
        <translation>el archivo del catálogo se sustituyó o se borró mientras el programa lo tenía abierto; cierra el programa y vuelve a iniciarlo para abrir el archivo que hay allí ahora</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyEditions</name>
    <message>
        <source>1st Edition</source>
        <translation>1.ª edición</translation>
    </message>
    <message>
        <source>Shadowless</source>
        <translation>Sin sombra</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitada</translation>
    </message>
    <message>
        <source>4th Print (UK 2000)</source>
        <translation>4.ª impresión (R. U. 2000)</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Mint</translation>
    </message>
    <message>
        <source>Near Mint</source>
        <translation>Near Mint</translation>
    </message>
    <message>
        <source>Lightly Played</source>
        <translation>Poco jugada</translation>
    </message>
    <message>
        <source>Moderately Played</source>
        <translation>Moderadamente jugada</translation>
    </message>
    <message>
        <source>Heavily Played</source>
        <translation>Muy jugada</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañada</translation>
    </message>
    <message>
        <source>The edition of the copy is missing.</source>
        <translation>Falta la edición del ejemplar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edition of the set %2.</source>
        <translation>«%1» no es una edición de la serie %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a condition this program knows.</source>
        <translation>«%1» no es un estado que este programa conozca.</translation>
    </message>
    <message>
        <source>A grade needs both the grading company and the grade.</source>
        <translation>Una gradación necesita la empresa de gradación y la nota.</translation>
    </message>
    <message>
        <source>The amount paid is not a number of zero or more.</source>
        <translation>El importe pagado no es un número igual o mayor que cero.</translation>
    </message>
    <message>
        <source>A text of the copy is longer than %1 characters.</source>
        <translation>Un texto del ejemplar tiene más de %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyTable</name>
    <message>
        <source>its table of copies (%1) is a view</source>
        <translation>su tabla de ejemplares (%1) es una vista</translation>
    </message>
    <message>
        <source>its table of copies has the trigger %1</source>
        <translation>su tabla de ejemplares tiene el disparador %1</translation>
    </message>
    <message>
        <source>its table of copies (%1) is a virtual table</source>
        <translation>su tabla de ejemplares (%1) es una tabla virtual</translation>
    </message>
    <message>
        <source>its table of copies (%1) is not the one this program makes (its columns, constraints or conflict rules differ)</source>
        <translation>su tabla de ejemplares (%1) no es la que crea este programa (sus columnas, restricciones o reglas de conflicto son otras)</translation>
    </message>
    <message>
        <source>its table of copies has the index %1, which this program does not make</source>
        <translation>su tabla de ejemplares tiene el índice %1, que este programa no crea</translation>
    </message>
    <message>
        <source>its table of copies has a schema entry of the kind %1</source>
        <translation>su tabla de ejemplares tiene una entrada de esquema del tipo %1</translation>
    </message>
    <message>
        <source>its table of copies cannot be read (%1)</source>
        <translation>no se puede leer su tabla de ejemplares (%1)</translation>
    </message>
    <message>
        <source>it has an index of a table of copies that is not there</source>
        <translation>tiene un índice de una tabla de ejemplares que no existe</translation>
    </message>
    <message>
        <source>its table of copies lacks the index this program makes with it</source>
        <translation>a su tabla de ejemplares le falta el índice que este programa crea con ella</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Consulta «%1 --help» para más información.
</translation>
    </message>
</context>
<context>
    <name>frmZelviro</name>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is read-only: changes cannot be saved.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation>El catálogo «%1» de la carpeta «%2» es de solo lectura: los cambios no se pueden guardar.

Puedes ver las cartas; las casillas «¿Tengo?» y «¿Cuántas?» siguen desactivadas.</translation>
    </message>
    <message>
        <source>The selection &quot;%1&quot; could not be made:
%2

The cards shown before stay.</source>
        <translation>No se pudo hacer la selección «%1»:
%2

Se quedan las cartas mostradas antes.</translation>
    </message>
    <message>
        <source>Zelviro TCG</source>
        <translation>Zelviro TCG</translation>
    </message>
    <message>
        <source>Scroll through Selected Zelviro</source>
        <translation>Recorrer la selección</translation>
    </message>
    <message>
        <source>Choose a Pokemon</source>
        <translation>Elige un Pokémon</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Caught Recordset</source>
        <translation>Cartas conseguidas</translation>
    </message>
    <message>
        <source>© 2026 the Zelviro TCG developers</source>
        <translation>© 2026 el equipo de Zelviro TCG</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Contenido de la ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Enter Number of Cards you have</source>
        <translation>Escribe cuántas cartas de esta tienes</translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation>Info Pokémon</translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation>Info carta</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be written: %3.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation>No se puede escribir en el catálogo «%1» de la carpeta «%2»: %3.

Puedes ver las cartas; las casillas «¿Tengo?» y «¿Cuántas?» siguen desactivadas.</translation>
    </message>
    <message>
        <source>The copies recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be used: %3.

You can browse and save the cards as ever; the copies are left as they are.</source>
        <translation>No se pueden usar los ejemplares anotados en el catálogo «%1» de la carpeta «%2»: %3.

Puedes ver y guardar las cartas como siempre; los ejemplares se quedan como están.</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>The picture is not shown: it refers to other files.</source>
        <translation>La imagen no se muestra: remite a otros archivos.</translation>
    </message>
    <message>
        <source>The picture is not shown: it took too long to read.</source>
        <translation>La imagen no se muestra: leerla tardó demasiado.</translation>
    </message>
</context>
<context>
    <name>platform::HelpTextWindow</name>
    <message>
        <source>%1 - %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>zelviro</name>
    <message>
        <source>option &apos;%1&apos; takes one value and no other argument</source>
        <translation>la opción «%1» lleva un valor y ningún otro argumento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>
zelviro [OPTION...] FOLDER opens the catalogue Zelviro2.mdb of FOLDER instead, as if
the program were started there: the help file and the card pictures are FOLDER&apos;s too.
</source>
        <translation>
zelviro [OPCIÓN...] CARPETA abre en su lugar el catálogo Zelviro2.mdb de
CARPETA, como si el programa se hubiera iniciado allí: el archivo de ayuda y las
imágenes de las cartas también son los de CARPETA.
</translation>
    </message>
    <message>
        <source>takes one folder at most</source>
        <translation>admite como mucho una carpeta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file: give the folder that holds the catalogue (it is always the folder&apos;s Zelviro2.mdb)</source>
        <translation>«%1» es un archivo: indica la carpeta que contiene el catálogo (siempre es el Zelviro2.mdb de la carpeta)</translation>
    </message>
    <message>
        <source>there is no folder &apos;%1&apos;</source>
        <translation>no existe la carpeta «%1»</translation>
    </message>
    <message>
        <source>zelviro: cannot enter the folder %1
</source>
        <translation>zelviro: no se puede entrar en la carpeta %1
</translation>
    </message>
    <message>
        <source>usage: zelviro [--help] [--version]
       zelviro --ask-make-catalogue FOLDER | --launcher-message TEXT
       zelviro --launcher-report FILE

Opens the window of Zelviro TCG on the catalogue Zelviro2.mdb of the working
directory. zelviro-launcher starts it in the collector&apos;s own folder,
$XDG_DATA_HOME/zelviro (~/.local/share/zelviro when XDG_DATA_HOME is not set).

  --help     show this text
  --version  show the version
  --ask-make-catalogue FOLDER
             for zelviro-launcher: ask whether to make the sample catalogue in
             FOLDER; exit status 0 yes, 1 no
  --launcher-message TEXT
             for zelviro-launcher: show TEXT in a message box
  --launcher-report FILE
             for zelviro-launcher: show the collection report FILE in the
             desktop&apos;s browser, or in a window of the program&apos;s own

Qt&apos;s own options (-platform, -style, -session, ...) are taken as well.

SIGTERM, SIGINT and SIGHUP close the window as its close box does, saving the
change on screen first; a change that cannot be saved then is said on standard
error.

Exit status: 0 when the window is closed, 1 when the catalogue cannot be opened,
2 wrong arguments, 3 ended by a signal with a change that could not be saved.
</source>
        <translation>uso: zelviro [--help] [--version]
     zelviro --ask-make-catalogue CARPETA | --launcher-message TEXTO
     zelviro --launcher-report ARCHIVO

Abre la ventana de Zelviro TCG con el catálogo Zelviro2.mdb del directorio de
trabajo. zelviro-launcher lo inicia en la carpeta propia del coleccionista,
$XDG_DATA_HOME/zelviro (~/.local/share/zelviro si XDG_DATA_HOME no está
definida).

  --help     mostrar este texto
  --version  mostrar la versión
  --ask-make-catalogue CARPETA
             para zelviro-launcher: preguntar si crear el catálogo de ejemplo en
             CARPETA; estado de salida 0 sí, 1 no
  --launcher-message TEXTO
             para zelviro-launcher: mostrar TEXTO en una ventana de mensaje
  --launcher-report ARCHIVO
             para zelviro-launcher: mostrar el informe ARCHIVO en el navegador
             del escritorio, o si no en una ventana del propio programa

También se aceptan las opciones propias de Qt (-platform, -style, -session,
...).

SIGTERM, SIGINT y SIGHUP cierran la ventana como su botón de cierre, guardando
antes el cambio que hay en pantalla; un cambio que entonces no se pueda guardar
se indica en la salida de error.

Estado de salida: 0 cuando se cierra la ventana, 1 cuando no se puede abrir el
catálogo, 2 argumentos erróneos, 3 terminado por una señal con un cambio que no
se pudo guardar.
</translation>
    </message>
</context>
<context>
    <name>zelviro-import</name>
    <message>
        <source>usage: zelviro-import [OPTIONS] [--] OLD.mdb NEW.sqlite
Converts every table of a Microsoft Access file (Jet 3, Jet 4 or ACE) to a new SQLite
file. The Access file is only read. NEW.sqlite appears only when it is complete and
checked. The Access file is read in a child process held to a memory and a processor
time limit sized from the file (256 MiB + 8 x its size; 5 s + 1 s a MiB); a file that
makes the reader crash, loop or run out is reported as damaged.

  --force               replace an existing NEW.sqlite
  --progress            say each table as it is read
  --verbose             let the Access reader&apos;s own warnings through to stderr
  --time-limit SECONDS  stop after this many seconds in all (exit status 3)
  --parent-pid PID      end when process PID, which started this one, ends
  --help                show this text
  --version             show the version

Exit status: 0 converted, 1 not converted (the reason on stderr), 2 usage error,
3 time limit.
</source>
        <translation>uso: zelviro-import [OPCIONES] [--] ANTIGUO.mdb NUEVO.sqlite
Convierte cada tabla de un archivo de Microsoft Access (Jet 3, Jet 4 o ACE) en
un archivo SQLite nuevo. El archivo de Access solo se lee. NUEVO.sqlite solo
aparece cuando está completo y comprobado. El archivo de Access se lee en un
proceso hijo sujeto a un límite de memoria y de tiempo de procesador calculado
según el archivo (256 MiB + 8 x su tamaño; 5 s + 1 s por MiB); un archivo que
hace que el lector falle, se quede en bucle o se desborde se indica como dañado.

  --force               sustituir un NUEVO.sqlite existente
  --progress            nombrar cada tabla mientras se lee
  --verbose             dejar pasar a stderr los avisos propios del lector de
                        Access
  --time-limit SECONDS  parar tras este número de segundos en total (estado de
                        salida 3)
  --parent-pid PID      terminar cuando termine el proceso PID, que inició este
  --help                mostrar este texto
  --version             mostrar la versión

Estado de salida: 0 convertido, 1 no convertido (el motivo en stderr), 2 error
de uso, 3 límite de tiempo.
</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id</source>
        <translation>--parent-pid necesita un identificador de proceso</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id, not &quot;%1&quot;</source>
        <translation>--parent-pid necesita un identificador de proceso, no «%1»</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds</source>
        <translation>--time-limit necesita un número de segundos</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds from 1 to 86400, not &quot;%1&quot;</source>
        <translation>--time-limit necesita un número de segundos de 1 a 86400, no «%1»</translation>
    </message>
    <message>
        <source>give the Access file and the new file</source>
        <translation>indica el archivo de Access y el archivo nuevo</translation>
    </message>
    <message>
        <source>too many file names</source>
        <translation>demasiados nombres de archivo</translation>
    </message>
    <message>
        <source>zelviro-import: the program that started the conversion has ended
</source>
        <translation>zelviro-import: el programa que inició la conversión ha terminado
</translation>
    </message>
    <message>
        <source>Converted &quot;%1&quot; (%2) to &quot;%3&quot;: %L4 tables, %L5 rows.
</source>
        <translation>«%1» (%2) convertido a «%3»: %L4 tablas, %L5 filas.
</translation>
    </message>
    <message>
        <source>  table &quot;%1&quot;: %L2 rows, %L3 indexes
</source>
        <translation>  tabla «%1»: %L2 filas, %L3 índices
</translation>
    </message>
    <message>
        <source>  note: %1
</source>
        <translation>  nota: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
</context>
<context>
    <name>zelviro-launcher</name>
    <message>
        <source>usage: zelviro-launcher [--report | --help | --version]</source>
        <translation>uso: zelviro-launcher [--report | --help | --version]</translation>
    </message>
    <message>
        <source>There is no Zelviro TCG catalogue in %1 yet.

Make the sample catalogue there? It holds the 228 cards of the Base, Jungle and Fossil sets, with a drawn picture for every card.</source>
        <translation>Todavía no hay ningún catálogo de Zelviro TCG en %1.

¿Crear allí el catálogo de ejemplo? Contiene las 228 cartas de las expansiones Set Básico, Jungla y Fósil, con una imagen dibujada para cada carta.</translation>
    </message>
    <message>
        <source>There is no Zelviro TCG catalogue in %1 yet, and no way to ask whether to make the sample catalogue there (no question box could be shown, and there is no terminal): nothing was made. Run zelviro-launcher in a terminal to be asked, or zelviro-make-catalogue to make it.</source>
        <translation>Todavía no hay ningún catálogo de Zelviro TCG en %1, y no hay forma de preguntar si crear allí el catálogo de ejemplo (no se pudo mostrar ninguna ventana de pregunta y no hay terminal): no se ha creado nada. Ejecuta zelviro-launcher en un terminal para que se te pregunte, o zelviro-make-catalogue para crearlo.</translation>
    </message>
    <message>
        <source>The sample catalogue could not be made in %1:</source>
        <translation>No se pudo crear el catálogo de ejemplo en %1:</translation>
    </message>
    <message>
        <source>Cannot open the folder %1.</source>
        <translation>No se puede abrir la carpeta %1.</translation>
    </message>
    <message>
        <source>The collection report could not be written:</source>
        <translation>No se pudo escribir el informe de la colección:</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[s/N]</translation>
    </message>
    <message>
        <source>yY</source>
        <translation>sSyY</translation>
    </message>
    <message>
        <source>Try &apos;zelviro-launcher --help&apos; for more information.</source>
        <translation>Consulta «zelviro-launcher --help» para más información.</translation>
    </message>
    <message>
        <source>one option at most</source>
        <translation>como mucho una opción</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>takes no file name: it runs the program in %1</source>
        <translation>no admite nombres de archivo: inicia el programa en %1</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser could be started (xdg-open is not installed).</source>
        <translation>El informe de la colección está en %1, pero no se pudo iniciar ningún navegador (xdg-open no está instalado).</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser showed it (xdg-open ended with status %2: no browser is set, or it could not be started).</source>
        <translation>El informe de la colección está en %1, pero ningún navegador lo mostró (xdg-open terminó con el estado %2: no hay navegador configurado, o no se pudo iniciar).</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read, and no browser showed it.</source>
        <translation>No se puede leer el informe de la colección %1, y ningún navegador lo mostró.</translation>
    </message>
    <message>
        <source>Starts Zelviro TCG in the collector&apos;s catalogue folder,
%1
and, when no catalogue is there yet, offers to make the sample catalogue there.

  --report   write the collection report of that catalogue, report.html in the
             same folder, and open it in the desktop&apos;s browser (in a window
             of the program&apos;s own where no browser answers)
  --help     show this text
  --version  show the version

Exit status: 0 done (or told not to make a catalogue), 1 failed (or no way to ask
whether to make it: no display and no terminal), 2 wrong arguments.</source>
        <translation>Inicia Zelviro TCG en la carpeta del catálogo del coleccionista,
%1
y, si todavía no hay catálogo allí, ofrece crear allí el catálogo de ejemplo.

  --report   escribir el informe de la colección de ese catálogo, report.html en
             la misma carpeta, y abrirlo en el navegador del escritorio
             (o en una ventana del programa si ningún navegador responde)
  --help     mostrar este texto
  --version  mostrar la versión

Estado de salida: 0 hecho (o no se quiso crear el catálogo), 1 fallo (o no hay
forma de preguntar si crearlo: ni pantalla ni terminal), 2 argumentos erróneos.</translation>
    </message>
</context>
<context>
    <name>zelviro-make-catalogue</name>
    <message>
        <source>--large needs a whole number of cards from 1 to %1, not &quot;%2&quot;</source>
        <translation>--large necesita un número entero de cartas de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>--large is given twice</source>
        <translation>--large aparece dos veces</translation>
    </message>
    <message>
        <source>--rows is given twice</source>
        <translation>--rows aparece dos veces</translation>
    </message>
    <message>
        <source>--rows needs the name of a CSV file</source>
        <translation>--rows necesita el nombre de un archivo CSV</translation>
    </message>
    <message>
        <source>no FOLDER given</source>
        <translation>no se ha indicado CARPETA</translation>
    </message>
    <message>
        <source>one FOLDER expected, %1 given: &quot;%2&quot;</source>
        <translation>se esperaba una CARPETA, se indicaron %1: «%2»</translation>
    </message>
    <message>
        <source>the FOLDER name is empty</source>
        <translation>el nombre de la CARPETA está vacío</translation>
    </message>
    <message>
        <source>usage: zelviro-make-catalogue [--replace] [--large [N]] [--rows FILE.csv] FOLDER

Makes a sample catalogue in FOLDER (created when missing): Zelviro2.mdb with
the cards of the Base, Jungle and Fossil sets, a drawn picture for every card
under pictures/, and the help text zelvirotcg.txt.

  --replace       replace an existing Zelviro2.mdb; without it an existing
                  catalogue is left alone and nothing in FOLDER changes
  --large [N]     make N cards (default %1): the rows repeated in order,
                  the names of later copies numbered (&quot;Alakazam 2&quot;, ...);
                  also written --large=N
  --rows FILE.csv take the card rows from FILE.csv instead of the built-in ones
  --help          show this text
  --version       show the program&apos;s version

Exit status: 0 made, 1 not made (an existing catalogue, a bad row, a write
failure), 2 wrong arguments.
</source>
        <translation>uso: zelviro-make-catalogue [--replace] [--large [N]] [--rows ARCHIVO.csv]
                            CARPETA

Crea un catálogo de ejemplo en CARPETA (que se crea si falta): Zelviro2.mdb con
las cartas de las expansiones Básica, Jungla y Fósil, una imagen dibujada para
cada carta en pictures/ y el texto de ayuda zelvirotcg.txt.

  --replace           sustituir un Zelviro2.mdb existente; sin esta opción un
                      catálogo existente se deja como está y nada cambia en
                      CARPETA
  --large [N]         crear N cartas (por omisión %1): las filas repetidas
                      en orden, los nombres de las copias posteriores numerados
                      («Alakazam&#xa0;2», ...); también se escribe --large=N
  --rows ARCHIVO.csv  tomar las filas de las cartas de ARCHIVO.csv en lugar de
                      las integradas
  --help              mostrar este texto
  --version           mostrar la versión del programa

Estado de salida: 0 creado, 1 no creado (un catálogo existente, una fila
errónea, un fallo de escritura), 2 argumentos erróneos.
</translation>
    </message>
    <message>
        <source>C_COUNT &quot;%1&quot; is not a whole number</source>
        <translation>C_COUNT «%1» no es un número entero</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is not a whole number</source>
        <translation>Caught «%1» no es un número entero</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; is not a path inside the catalogue folder</source>
        <translation>Z_PICTURE «%1» no es una ruta dentro de la carpeta del catálogo</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; would overwrite the catalogue or the help file</source>
        <translation>Z_PICTURE «%1» sobrescribiría el catálogo o el archivo de ayuda</translation>
    </message>
    <message>
        <source>the rows file is empty</source>
        <translation>el archivo de filas está vacío</translation>
    </message>
    <message>
        <source>the rows are not text (they hold NUL bytes)</source>
        <translation>las filas no son texto (contienen bytes NUL)</translation>
    </message>
    <message>
        <source>the rows are not UTF-8 text</source>
        <translation>las filas no son texto UTF-8</translation>
    </message>
    <message>
        <source>the rows are not valid CSV after record %1: %2</source>
        <translation>las filas no son CSV válido después del registro %1: %2</translation>
    </message>
    <message>
        <source>the rows cannot be read: %1</source>
        <translation>no se pueden leer las filas: %1</translation>
    </message>
    <message>
        <source>the header names an unknown column &quot;%1&quot;</source>
        <translation>la cabecera nombra una columna desconocida «%1»</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>la cabecera nombra dos veces la columna %1</translation>
    </message>
    <message>
        <source>the header lacks column %1</source>
        <translation>a la cabecera le falta la columna %1</translation>
    </message>
    <message>
        <source>card %1 has %2 fields, the header %3</source>
        <translation>la carta %1 tiene %2 campos, la cabecera %3</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>carta %1: %2</translation>
    </message>
    <message>
        <source>the rows file holds a header but no card</source>
        <translation>el archivo de filas tiene cabecera pero ninguna carta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>built-in rows</source>
        <translation>filas integradas</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 already exists; nothing was changed (give --replace to replace it)</source>
        <translation>%1 ya existe; no se ha cambiado nada (--replace lo sustituye)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1: made %2 with %L3 cards, %L4 pictures and %5
</source>
        <translation>%1: creado %2 con %L3 cartas, %L4 imágenes y %5
</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>cannot make the card table: %1</source>
        <translation>no se puede crear la tabla de cartas: %1</translation>
    </message>
    <message>
        <source>cannot prepare the insert: %1</source>
        <translation>no se puede preparar la inserción: %1</translation>
    </message>
    <message>
        <source>cannot write card %1: %2</source>
        <translation>no se puede escribir la carta %1: %2</translation>
    </message>
    <message>
        <source>cannot commit the catalogue: %1</source>
        <translation>no se puede confirmar el catálogo: %1</translation>
    </message>
    <message>
        <source>cannot close %1</source>
        <translation>no se puede cerrar %1</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>no se puede crear un archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation>no se puede crear un archivo temporal en %1</translation>
    </message>
    <message>
        <source>cannot remove the stale file %1</source>
        <translation>no se puede borrar el archivo antiguo %1</translation>
    </message>
    <message>
        <source>cannot put %1 in place: %2</source>
        <translation>no se puede poner %1 en su sitio: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot load the font %1 (Debian package fonts-dejavu-core)</source>
        <translation>no se puede cargar la fuente %1 (paquete de Debian fonts-dejavu-core)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
</context>
<context>
    <name>zelviro-report</name>
    <message>
        <source>(no set)</source>
        <translation>(sin expansión)</translation>
    </message>
    <message>
        <source>the catalogue has no card of set &quot;%1&quot;</source>
        <translation>el catálogo no tiene ninguna carta de la expansión «%1»</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) on line %4 cannot be written: %5</source>
        <translation>no se puede escribir la carta %1 %2 (%3) de la línea %4: %5</translation>
    </message>
    <message>
        <source>card %1 %2 is no longer in the catalogue</source>
        <translation>la carta %1 %2 ya no está en el catálogo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>la cabecera nombra dos veces la columna %1</translation>
    </message>
    <message>
        <source>the header on line %1 lacks column %2</source>
        <translation>a la cabecera de la línea %1 le falta la columna %2</translation>
    </message>
    <message>
        <source>the row has %1 fields, the header %2</source>
        <translation>la fila tiene %1 campos, la cabecera %2</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 contiene un byte NUL</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>no card of set &quot;%1&quot; has card index &quot;%2&quot;</source>
        <translation>ninguna carta de la expansión «%1» tiene el número «%2»</translation>
    </message>
    <message>
        <source>%1 cards of set &quot;%2&quot; have card index &quot;%3&quot;</source>
        <translation>%1 cartas de la expansión «%2» tienen el número «%3»</translation>
    </message>
    <message>
        <source>the same card as line %1</source>
        <translation>la misma carta que la línea %1</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is neither a number nor true or false</source>
        <translation>Caught «%1» no es un número ni true o false</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not a number</source>
        <translation>la cantidad «%1» no es un número</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not between 0 and %2</source>
        <translation>la cantidad «%1» no está entre 0 y %2</translation>
    </message>
    <message>
        <source>the catalogue %1 cannot be written</source>
        <translation>no se puede escribir el catálogo %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>caught %1 -&gt; %2</source>
        <translation>conseguida %1 -&gt; %2</translation>
    </message>
    <message>
        <source>count %1 -&gt; %2</source>
        <translation>cantidad %1 -&gt; %2</translation>
    </message>
    <message>
        <source>  line %1: %2 %3 %4: %5
</source>
        <translation>  línea %1: %2 %3 %4: %5
</translation>
    </message>
    <message>
        <source>  line %1: %2
</source>
        <translation>  línea %1: %2
</translation>
    </message>
    <message>
        <source>Would change:
</source>
        <translation>Cambiaría:
</translation>
    </message>
    <message>
        <source>Changed:
</source>
        <translation>Cambiado:
</translation>
    </message>
    <message>
        <source>Would leave out:
</source>
        <translation>Dejaría fuera:
</translation>
    </message>
    <message>
        <source>Rows left out:
</source>
        <translation>Filas dejadas fuera:
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 to change, %L3 unchanged, %L4 to leave out (dry run: nothing was written)
</source>
        <translation>%L1 filas: %L2 por cambiar, %L3 sin cambios, %L4 por dejar fuera (prueba: no se escribió nada)
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 changed, %L3 unchanged, %L4 left out
</source>
        <translation>%L1 filas: %L2 cambiadas, %L3 sin cambios, %L4 dejadas fuera
</translation>
    </message>
    <message>
        <source>Nothing was changed: %1
</source>
        <translation>No se cambió nada: %1
</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the page&apos;s language code</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>the card table read differently the second time; the file may be damaged</source>
        <translation>la tabla de cartas se leyó distinta la segunda vez; puede que el archivo esté dañado</translation>
    </message>
    <message>
        <source>the report template is damaged: %1</source>
        <translation>la plantilla del informe está dañada: %1</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report</source>
        <translation>Zelviro TCG – informe de la colección</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report: %1</source>
        <translation>Zelviro TCG – informe de la colección: %1</translation>
    </message>
    <message>
        <source>%L1 set</source>
        <translation>%L1 expansión</translation>
    </message>
    <message>
        <source>%L1 sets</source>
        <translation>%L1 expansiones</translation>
    </message>
    <message>
        <source>Catalogue %1, %2</source>
        <translation>Catálogo %1, %2</translation>
    </message>
    <message>
        <source>%L1 of %L2 cards caught (%3%) in %4; copies held: %5</source>
        <translation>%L1 de %L2 cartas conseguidas (%3 %) en %4; ejemplares que tienes: %5</translation>
    </message>
    <message>
        <source>Copies held: %1</source>
        <translation>Ejemplares que tienes: %1</translation>
    </message>
    <message>
        <source>; caught without a count: %L1</source>
        <translation>; conseguidas sin cantidad: %L1</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 de %L2</translation>
    </message>
    <message>
        <source>cards caught (%1%)</source>
        <translation>cartas conseguidas (%1 %)</translation>
    </message>
    <message>
        <source>%1% caught</source>
        <translation>%1 % conseguidas</translation>
    </message>
    <message>
        <source>Still missing: %L1</source>
        <translation>Aún faltan: %L1</translation>
    </message>
    <message>
        <source>Card index</source>
        <translation>Número de carta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Every card of this set is caught.</source>
        <translation>Tienes todas las cartas de esta expansión.</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>no se puede escribir la lista</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the list: %1</source>
        <translation>no se puede crear un archivo temporal para la lista: %1</translation>
    </message>
    <message>
        <source>cannot keep the list of the import: %1</source>
        <translation>no se puede conservar la lista de la importación: %1</translation>
    </message>
    <message>
        <source>--export needs one CSV file, and not beside --import</source>
        <translation>--export necesita un archivo CSV, y no junto a --import</translation>
    </message>
    <message>
        <source>--import needs one CSV file, and not beside --export</source>
        <translation>--import necesita un archivo CSV, y no junto a --export</translation>
    </message>
    <message>
        <source>--set needs one set name</source>
        <translation>--set necesita un nombre de expansión</translation>
    </message>
    <message>
        <source>--catalogue needs one catalogue file</source>
        <translation>--catalogue necesita un archivo de catálogo</translation>
    </message>
    <message>
        <source>give at most one report file name</source>
        <translation>indica como mucho un nombre de archivo para el informe</translation>
    </message>
    <message>
        <source>a report file name does not go with --export or --import</source>
        <translation>un nombre de archivo de informe no va con --export ni --import</translation>
    </message>
    <message>
        <source>--set goes with the report only</source>
        <translation>--set solo va con el informe</translation>
    </message>
    <message>
        <source>--dry-run goes with --import only</source>
        <translation>--dry-run solo va con --import</translation>
    </message>
    <message>
        <source>%1 is the catalogue itself; give another file name</source>
        <translation>%1 es el propio catálogo; indica otro nombre de archivo</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 no se escribió: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (nothing was changed)</source>
        <translation>%1: %2 (no se cambió nada)</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 set
</source>
        <translation>%1: %L2 de %L3 cartas conseguidas en %L4 expansión
</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 sets
</source>
        <translation>%1: %L2 de %L3 cartas conseguidas en %L4 expansiones
</translation>
    </message>
    <message>
        <source>%1: %L2 cards
</source>
        <translation>%1: %L2 cartas
</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) in row %4 (line %5) cannot be written: %6</source>
        <translation>no se puede escribir la carta %1 %2 (%3) del registro %4 (línea %5): %6</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3 %4 %5: %6
</source>
        <translation>  registro %1 (línea %2): %3 %4 %5: %6
</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3
</source>
        <translation>  registro %1 (línea %2): %3
</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>row %1 (line %2)</source>
        <translation>registro %1 (línea %2)</translation>
    </message>
    <message>
        <source>the copies in the catalogue cannot be used: %1</source>
        <translation>no se pueden usar los ejemplares del catálogo: %1</translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation>%1: %L2</translation>
    </message>
    <message>
        <source>By condition: none</source>
        <translation>Por estado: ninguno</translation>
    </message>
    <message>
        <source>By condition: %1</source>
        <translation>Por estado: %1</translation>
    </message>
    <message>
        <source>too large to add up</source>
        <translation>demasiado grande para sumar</translation>
    </message>
    <message>
        <source>Copies recorded: %L1</source>
        <translation>Ejemplares anotados: %L1</translation>
    </message>
    <message>
        <source>; of them of cards no longer in the catalogue: %L1</source>
        <translation>; de ellos, de cartas que ya no están en el catálogo: %L1</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Ejemplares</translation>
    </message>
    <message>
        <source>Paid in all: %1</source>
        <translation>Pagado en total: %1</translation>
    </message>
    <message>
        <source>Cards held per edition</source>
        <translation>Cartas que tienes por edición</translation>
    </message>
    <message>
        <source>%1, %2: %L3 of %L4</source>
        <translation>%1, %2: %L3 de %L4</translation>
    </message>
    <message>
        <source>Copies recorded of cards not caught: %L1</source>
        <translation>Ejemplares anotados de cartas no conseguidas: %L1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Expansión</translation>
    </message>
    <message>
        <source>its header lacks the columns %1</source>
        <translation>a su cabecera le faltan las columnas %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the column %1 is not UTF-8 text</source>
        <translation>la columna %1 no es texto UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>«%1» no es una fecha de la forma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of the form 1234.50 (a point, no grouping)</source>
        <translation>«%1» no es un importe de la forma 1234.50 (con punto, sin separador de miles)</translation>
    </message>
    <message>
        <source>--export-copies and --import-copies need one CSV file, and go with --catalogue (and --import-copies with --dry-run) only</source>
        <translation>--export-copies y --import-copies necesitan un archivo CSV y solo van con --catalogue (e --import-copies con --dry-run)</translation>
    </message>
    <message>
        <source>--dry-run goes with --import or --import-copies only</source>
        <translation>--dry-run solo va con --import o --import-copies</translation>
    </message>
    <message>
        <source>Usage: zelviro-report [--catalogue FILE] [--set SET] [REPORT.html]
       zelviro-report [--catalogue FILE] --export FILE.csv
       zelviro-report [--catalogue FILE] --import FILE.csv [--dry-run]
       zelviro-report [--catalogue FILE] --export-copies FILE.csv
       zelviro-report [--catalogue FILE] --import-copies FILE.csv [--dry-run]

Works on the catalogue Zelviro2.mdb of the working directory, or on FILE.

  REPORT.html       write the collection report there (report.html by default):
                    for every set the cards caught, the copies held and the
                    cards still missing
  --set SET         the report of one set only (BASE, JUNGLE, ...)
  --export FILE     write the whole card table as CSV, as the sample rows are;
                    text is always valid UTF-8 (a NUL byte, or bytes that are
                    not UTF-8, become U+FFFD), and text that begins with =, +,
                    -, @, a tab or a carriage return is written behind an
                    apostrophe (&apos;), so that a spreadsheet takes it for text
                    and never runs it as a formula
  --import FILE     read Caught and C_COUNT back from such a CSV file, matching
                    cards by C_SET and C_CARD_INDEX (the apostrophe of the
                    export taken off again); lists what changes and the rows
                    left out, and writes the changes in one transaction. Only
                    those four columns are judged; a field over 64 KiB or a
                    record over 1 MiB refuses the whole file, naming its line
  --dry-run         with --import: list what would change and the rows that
                    would be left out, write nothing
  --export-copies FILE
                    write every copy recorded of a card (edition, condition,
                    grade, acquired, paid, note) as CSV, one row a copy keyed
                    by C_SET and C_CARD_INDEX, with the rules of --export
  --import-copies FILE
                    read such a file back: the cards it names then hold exactly
                    its copies. All or nothing: one refused row and nothing is
                    written, every refused row named. With --dry-run, only say
                    what it would record
  --help            show this text
  --version         show the program&apos;s version

Exit status: 0 done (for a dry run: the file was read, even when rows of it
would be left out), 1 failed (nothing written), 2 wrong arguments,
3 imported, but some rows of the file were left out.
</source>
        <translation>Uso: zelviro-report [--catalogue ARCHIVO] [--set SET] [INFORME.html]
     zelviro-report [--catalogue ARCHIVO] --export ARCHIVO.csv
     zelviro-report [--catalogue ARCHIVO] --import ARCHIVO.csv [--dry-run]
     zelviro-report [--catalogue ARCHIVO] --export-copies ARCHIVO.csv
     zelviro-report [--catalogue ARCHIVO] --import-copies ARCHIVO.csv
                    [--dry-run]

Trabaja con el catálogo Zelviro2.mdb del directorio de trabajo, o con ARCHIVO.

  INFORME.html      escribir ahí el informe de la colección (report.html por
                    omisión): para cada expansión las cartas conseguidas, los
                    ejemplares que tienes y las cartas que aún faltan
  --set SET         el informe de una sola expansión (BASE, JUNGLE, ...)
  --export ARCHIVO  escribir toda la tabla de cartas como CSV, como las filas de
                    ejemplo; el texto siempre es UTF-8 válido (un byte NUL, o
                    bytes que no son UTF-8, pasan a ser U+FFFD), y un texto que
                    empieza por =, +, -, @, un tabulador o un retorno de carro
                    se escribe detrás de un apóstrofo (&apos;), para que una hoja de
                    cálculo lo tome por texto y nunca lo ejecute como fórmula
  --import ARCHIVO  volver a leer Caught y C_COUNT de un archivo CSV así,
                    emparejando las cartas por C_SET y C_CARD_INDEX (quitado de
                    nuevo el apóstrofo de la exportación); lista lo que cambia y
                    las filas dejadas fuera, y escribe los cambios en una
                    transacción. Solo se juzgan esas cuatro columnas; un campo
                    de más de 64 KiB o un registro de más de 1 MiB hace rechazar
                    todo el archivo, indicando su línea
  --dry-run         con --import: listar lo que cambiaría y las filas que
                    quedarían fuera, sin escribir nada
  --export-copies ARCHIVO
                    escribir cada ejemplar anotado de una carta (edición,
                    estado, nota, adquisición, precio, observación) como CSV,
                    una fila por ejemplar identificada por C_SET y C_CARD_INDEX,
                    con las reglas de --export
  --import-copies ARCHIVO
                    volver a leer un archivo así: las cartas que nombra tienen
                    entonces exactamente sus ejemplares. Todo o nada: una fila
                    rechazada y no se escribe nada, indicando cada fila
                    rechazada. Con --dry-run, solo decir lo que anotaría
  --help            mostrar este texto
  --version         mostrar la versión del programa

Estado de salida: 0 hecho (en una prueba: el archivo se leyó, aunque quedarían
filas fuera), 1 fallo (no se escribió nada), 2 argumentos erróneos, 3 importado,
pero algunas filas del archivo quedaron fuera.
</translation>
    </message>
    <message>
        <source>%L1 rows refused:
  %2</source>
        <translation>%L1 filas rechazadas:
  %2</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards would be recorded (dry run: nothing was written)
</source>
        <translation>%1: se anotarían %L2 ejemplares de %L3 cartas (prueba: no se escribió nada)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards recorded
</source>
        <translation>%1: anotados %L2 ejemplares de %L3 cartas
</translation>
    </message>
    <message>
        <source>The catalogue would gain a table of copies.
</source>
        <translation>El catálogo tendría una tabla de ejemplares.
</translation>
    </message>
    <message>
        <source>The catalogue gained a table of copies.
</source>
        <translation>El catálogo tiene ahora una tabla de ejemplares.
</translation>
    </message>
    <message>
        <source>%1: %L2 copies
</source>
        <translation>%1: %L2 ejemplares
</translation>
    </message>
    <message>
        <source>%L1 copies of cards no longer in the catalogue were left out
</source>
        <translation>se dejaron fuera %L1 ejemplares de cartas que ya no están en el catálogo
</translation>
    </message>
    <message>
        <source>1 row refused:
  %1</source>
        <translation>1 fila rechazada:
  %1</translation>
    </message>
    <message>
        <source>%1: 1 copy would be recorded (dry run: nothing was written)
</source>
        <translation>%1: se anotaría 1 ejemplar (prueba: no se escribió nada)
</translation>
    </message>
    <message>
        <source>%1: 1 copy recorded
</source>
        <translation>%1: anotado 1 ejemplar
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card would be recorded (dry run: nothing was written)
</source>
        <translation>%1: se anotarían %L2 ejemplares de 1 carta (prueba: no se escribió nada)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card recorded
</source>
        <translation>%1: anotados %L2 ejemplares de 1 carta
</translation>
    </message>
    <message>
        <source>%1: 1 copy
</source>
        <translation>%1: 1 ejemplar
</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out
</source>
        <translation>se dejó fuera 1 ejemplar de una carta que ya no está en el catálogo
</translation>
    </message>
</context>
</TS>
