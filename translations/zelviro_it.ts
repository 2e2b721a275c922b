<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccessConversion</name>
    <message>
        <source>it has no card table (tblPokemon_Info).</source>
        <translation>non ha una tabella delle carte (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>its card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>alla sua tabella delle carte (tblPokemon_Info) mancano le colonne %1.</translation>
    </message>
    <message>
        <source>the converted file cannot be opened: %1</source>
        <translation>il file convertito non si può aprire: %1</translation>
    </message>
    <message>
        <source>Converting the Access catalogue...</source>
        <translation>Conversione del catalogo Access...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Converting the Access catalogue: table %1...</source>
        <translation>Conversione del catalogo Access: tabella %1...</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is a Microsoft Access database, which this program cannot open directly.

Convert it to this program&apos;s format? The original is kept beside it as &quot;%3&quot;.</source>
        <translation>Il catalogo «%1» nella cartella «%2» è un database di Microsoft Access, che questo programma non può aprire direttamente.

Convertirlo nel formato di questo programma? L&apos;originale resta accanto come «%3».</translation>
    </message>
    <message>
        <source>The Access catalogue &quot;%1&quot; in the folder &quot;%2&quot; was not converted: %3

The original is unchanged.</source>
        <translation>Il catalogo Access «%1» nella cartella «%2» non è stato convertito: %3

L&apos;originale non è cambiato.</translation>
    </message>
    <message>
        <source>the converter (%1) could not be started: %2</source>
        <translation>non è stato possibile avviare il convertitore (%1): %2</translation>
    </message>
    <message>
        <source>the Access reader stopped unexpectedly; the file may be damaged.</source>
        <translation>il lettore Access si è fermato all&apos;improvviso; il file potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>the conversion took longer than %1 seconds and was stopped.</source>
        <translation>la conversione ha richiesto più di %1 secondi ed è stata fermata.</translation>
    </message>
    <message>
        <source>the conversion was cancelled.</source>
        <translation>la conversione è stata annullata.</translation>
    </message>
    <message>
        <source>the converter failed (exit status %1).</source>
        <translation>il convertitore non è riuscito (stato di uscita %1).</translation>
    </message>
    <message>
        <source>it is not a card catalogue: </source>
        <translation>non è un catalogo di carte: </translation>
    </message>
    <message>
        <source>the original could not be renamed to &quot;%1&quot;.</source>
        <translation>non è stato possibile rinominare l&apos;originale in «%1».</translation>
    </message>
    <message>
        <source>the converted catalogue could not be given the name &quot;%1&quot;.</source>
        <translation>non è stato possibile dare al catalogo convertito il nome «%1».</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Selections</source>
        <translation>Selezioni</translation>
    </message>
    <message>
        <source>Choose which cards to show</source>
        <translation>Scegli quali carte mostrare</translation>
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
        <translation>Immagine della carta</translation>
    </message>
    <message>
        <source>Jump to a card of the selection by its name</source>
        <translation>Vai a una carta della selezione per nome</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of Caught Recordset</source>
        <translation>%1 di «Carte prese»</translation>
    </message>
</context>
<context>
    <name>CardFieldNames</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Evolve da</translation>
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
        <translation>Numero Zelviro</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Tecniche</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Altre tecniche</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Evoluzione</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Evolve a</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Rarità</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Espansione</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>Punti salute</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-dati</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Poké-Power o attacco</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Altro attacco</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Quante?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>Numero carta</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Ce l&apos;ho?</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Evolve da</translation>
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
        <translation>N. Zelviro</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Tecniche</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Altre tecniche</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Evoluz.</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Evolve a</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Rarità</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Espansione</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>PS</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-dati</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Poké-Power o attacco</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Altro attacco</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Quante?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>N. carta</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Ce l&apos;ho?</translation>
    </message>
</context>
<context>
    <name>CardSetNames</name>
    <message>
        <source>Base Set</source>
        <translation>Set Base</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>Fossil</source>
        <translation>Fossil</translation>
    </message>
</context>
<context>
    <name>CatalogueError</name>
    <message>
        <source>There is no catalogue file of that name in this folder. Start the program in the folder that holds your catalogue. zelviro-launcher keeps your own catalogue in &quot;%1&quot;: run zelviro-launcher to open it there, or to make the sample catalogue there when there is none.</source>
        <translation>In questa cartella non c&apos;è nessun file di catalogo con quel nome. Avvia il programma nella cartella che contiene il tuo catalogo. zelviro-launcher tiene il tuo catalogo in «%1»: avvia zelviro-launcher per aprirlo lì, o per crearvi il catalogo di esempio se non ce n&apos;è nessuno.</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a catalogue file.</source>
        <translation>Quel nome appartiene a una cartella o a un dispositivo, non a un file di catalogo.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Il file non si può leggere: %1</translation>
    </message>
    <message>
        <source>It is a Microsoft Access database. This program keeps its catalogue in its own format and cannot open Access files directly.</source>
        <translation>È un database di Microsoft Access. Questo programma tiene il suo catalogo in un formato proprio e non può aprire direttamente i file di Access.</translation>
    </message>
    <message>
        <source>It is not a catalogue database.</source>
        <translation>Non è un database di catalogo.</translation>
    </message>
    <message>
        <source>The catalogue database is damaged or cannot be read: %1</source>
        <translation>Il database del catalogo è danneggiato o non si può leggere: %1</translation>
    </message>
    <message>
        <source>The database has no card table (tblPokemon_Info).</source>
        <translation>Il database non ha una tabella delle carte (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>The card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>Alla tabella delle carte (tblPokemon_Info) mancano le colonne %1.</translation>
    </message>
    <message>
        <source>The program does not work on this catalogue: %1. A catalogue made by this program or converted from an Access file has no such thing.</source>
        <translation>Il programma non lavora su questo catalogo: %1. Un catalogo creato da questo programma o convertito da un file di Access non ha nulla del genere.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be opened.

%3</source>
        <translation>Il catalogo «%1» nella cartella «%2» non si può aprire.

%3</translation>
    </message>
    <message>
        <source>A damaged journal was found beside it (&quot;%1&quot;): %2. Nothing was changed: the catalogue and the journal are both kept as they were, in that folder.</source>
        <translation>Accanto è stato trovato un journal danneggiato («%1»): %2. Non è cambiato nulla: il catalogo e il journal restano entrambi com&apos;erano, in quella cartella.</translation>
    </message>
    <message>
        <source>An interrupted write was found: its journal (&quot;%1&quot;) lies beside the catalogue. It is opened here for reading only; the program&apos;s window finishes the write the next time it opens the catalogue.</source>
        <translation>È stata trovata una scrittura interrotta: il suo journal («%1») è accanto al catalogo. Qui viene aperto solo in lettura; la finestra del programma completa la scrittura la prossima volta che apre il catalogo.</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>%1 — caught</source>
        <translation>%1 – prese</translation>
    </message>
    <message>
        <source>%1 — missing</source>
        <translation>%1 – mancanti</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>A selection&apos;s short name, at the start of the navigation bar&apos;s narrow caption (&quot;Jungle: missing (52)&quot;); the bar&apos;s box is about 100 pixels wide.</extracomment>
        <translation>Base</translation>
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
        <translation>Set Base</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>Fossil</source>
        <translation>Fossil</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>%1: caught</source>
        <translation>%1: prese</translation>
    </message>
    <message>
        <source>Caught</source>
        <translation>Prese</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: mancanti</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancanti</translation>
    </message>
    <message>
        <source>%1 — caught (%L2)</source>
        <translation>%1 – prese (%L2)</translation>
    </message>
    <message>
        <source>%1: caught (%L2)</source>
        <translation>%1: prese (%L2)</translation>
    </message>
    <message>
        <source>Caught (%L1)</source>
        <translation>Prese (%L1)</translation>
    </message>
    <message>
        <source>%1 — missing (%L2)</source>
        <translation>%1 – mancanti (%L2)</translation>
    </message>
    <message>
        <source>%1: missing (%L2)</source>
        <translation>%1: manc. (%L2)</translation>
    </message>
    <message>
        <source>Missing (%L1)</source>
        <translation>Mancanti (%L1)</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tutto</translation>
    </message>
</context>
<context>
    <name>CountBoxAccessible</name>
    <message>
        <source>unavailable</source>
        <translation>non disponibile</translation>
    </message>
</context>
<context>
    <name>CountCheck</name>
    <message>
        <source>Only Valid Numbers are allowed here!</source>
        <translation>Qui sono ammessi solo numeri validi!</translation>
    </message>
    <message>
        <source>You don&apos;t REALLY have that many! - Try a number between 0 and %1</source>
        <translation>Non ne hai DAVVERO così tante! – Prova con un numero tra 0 e %1</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>there is no file of that name</source>
        <translation>non c&apos;è nessun file con quel nome</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>il file non si può leggere: %1</translation>
    </message>
    <message>
        <source>that is a folder, not an Access file</source>
        <translation>è una cartella, non un file Access</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is not a Microsoft Access (Jet or ACE) database</source>
        <translation>non è un database di Microsoft Access (Jet o ACE)</translation>
    </message>
    <message>
        <source>the file is truncated: %1 bytes are not whole database pages</source>
        <translation>il file è troncato: %1 byte non sono pagine intere di database</translation>
    </message>
    <message>
        <source>the database header cannot be read</source>
        <translation>l&apos;intestazione del database non si può leggere</translation>
    </message>
    <message>
        <source>the list of tables cannot be read</source>
        <translation>l&apos;elenco delle tabelle non si può leggere</translation>
    </message>
    <message>
        <source>there is no table &quot;%1&quot;</source>
        <translation>non c&apos;è nessuna tabella «%1»</translation>
    </message>
    <message>
        <source>the columns of table &quot;%1&quot; cannot be read</source>
        <translation>le colonne della tabella «%1» non si possono leggere</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; has no columns</source>
        <translation>la tabella «%1» non ha colonne</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be found on its page</source>
        <translation>una riga della tabella «%1» non si trova nella sua pagina</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be read</source>
        <translation>una riga della tabella «%1» non si può leggere</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; names a column that is not there</source>
        <translation>una riga della tabella «%1» nomina una colonna che non c&apos;è</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; of table &quot;%2&quot;: %3</source>
        <translation>colonna «%1» della tabella «%2»: %3</translation>
    </message>
    <message>
        <source>the value lies outside its page</source>
        <translation>il valore sta fuori dalla sua pagina</translation>
    </message>
    <message>
        <source>the value is cut short</source>
        <translation>il valore è troncato</translation>
    </message>
    <message>
        <source>the text is longer than 16 MB</source>
        <translation>il testo supera i 16 MB</translation>
    </message>
    <message>
        <source>the picture or object has an unknown layout</source>
        <translation>l&apos;immagine o l&apos;oggetto ha una struttura sconosciuta</translation>
    </message>
    <message>
        <source>the picture or object is longer than 16 MB</source>
        <translation>l&apos;immagine o l&apos;oggetto supera i 16 MB</translation>
    </message>
    <message>
        <source>a page of the picture or object cannot be read</source>
        <translation>una pagina dell&apos;immagine o dell&apos;oggetto non si può leggere</translation>
    </message>
    <message>
        <source>a page of the picture or object is damaged</source>
        <translation>una pagina dell&apos;immagine o dell&apos;oggetto è danneggiata</translation>
    </message>
    <message>
        <source>a page of the picture or object is empty</source>
        <translation>una pagina dell&apos;immagine o dell&apos;oggetto è vuota</translation>
    </message>
    <message>
        <source>the picture or object runs on past its length</source>
        <translation>l&apos;immagine o l&apos;oggetto continua oltre la sua lunghezza</translation>
    </message>
    <message>
        <source>the reader cannot be started: %1</source>
        <translation>il lettore non si può avviare: %1</translation>
    </message>
    <message>
        <source>the reader cannot be waited for: %1</source>
        <translation>non si può attendere il lettore: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: the Access file is damaged: %2</source>
        <translation>«%1» non si può convertire: il file Access è danneggiato: %2</translation>
    </message>
    <message>
        <source>the reader needed more than its %1 MiB of memory and was stopped</source>
        <translation>il lettore ha avuto bisogno di più dei suoi %1 MiB di memoria ed è stato fermato</translation>
    </message>
    <message>
        <source>the reader ran past its %1 seconds and was stopped</source>
        <translation>il lettore ha superato i suoi %1 secondi ed è stato fermato</translation>
    </message>
    <message>
        <source>the reader used up its %1 seconds of processor time and was stopped</source>
        <translation>il lettore ha esaurito i suoi %1 secondi di tempo del processore ed è stato fermato</translation>
    </message>
    <message>
        <source>the reader said more than it could have read</source>
        <translation>il lettore ha riferito più di quanto potesse aver letto</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1, %2)</source>
        <translation>il lettore è andato in crash (segnale %1, %2)</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1)</source>
        <translation>il lettore è andato in crash (segnale %1)</translation>
    </message>
    <message>
        <source>the reader ended without a result (exit status %1)</source>
        <translation>il lettore è terminato senza risultato (stato di uscita %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be checked: %2</source>
        <translation>«%1» non si può controllare: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder</source>
        <translation>«%1» è una cartella</translation>
    </message>
    <message>
        <source>the target is the Access file itself</source>
        <translation>la destinazione è il file Access stesso</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists; give --force to replace it</source>
        <translation>«%1» esiste già; indica --force per sostituirlo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» non è un file normale</translation>
    </message>
    <message>
        <source>the new file does not check out: %1</source>
        <translation>il nuovo file non supera il controllo: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; holds %2 rows, not the %3 read</source>
        <translation>la tabella «%1» contiene %2 righe, non le %3 lette</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: %2</source>
        <translation>«%1» non si può convertire: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no tables</source>
        <translation>«%1» non contiene tabelle</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be written: %2</source>
        <translation>una riga della tabella «%1» non si può scrivere: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot;: %2 rows read, its header says %3</source>
        <translation>tabella «%1»: %2 righe lette, la sua intestazione ne indica %3</translation>
    </message>
    <message>
        <source>the new database cannot be made: %1</source>
        <translation>il nuovo database non si può creare: %1</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be made: %2</source>
        <translation>la tabella «%1» non si può creare: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be filled: %2</source>
        <translation>la tabella «%1» non si può riempire: %2</translation>
    </message>
    <message>
        <source>index &quot;%1&quot; of table &quot;%2&quot; cannot be made: %3</source>
        <translation>l&apos;indice «%1» della tabella «%2» non si può creare: %3</translation>
    </message>
    <message>
        <source>the new database cannot be handed over: %1</source>
        <translation>il nuovo database non si può consegnare: %1</translation>
    </message>
    <message>
        <source>the conversion ran past its time limit</source>
        <translation>la conversione ha superato il suo limite di tempo</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot take a new file: %2</source>
        <translation>la cartella «%1» non può accogliere un nuovo file: %2</translation>
    </message>
    <message>
        <source>the target&apos;s name is too long</source>
        <translation>il nome della destinazione è troppo lungo</translation>
    </message>
    <message>
        <source>the new file cannot be written: %1</source>
        <translation>il nuovo file non si può scrivere: %1</translation>
    </message>
    <message>
        <source>the new file cannot be saved to disk: %1</source>
        <translation>il nuovo file non si può salvare sul disco: %1</translation>
    </message>
    <message>
        <source>the new file cannot be read back: %1</source>
        <translation>il nuovo file non si può rileggere: %1</translation>
    </message>
    <message>
        <source>the new file cannot be given its name: %1</source>
        <translation>il nuovo file non può ricevere il suo nome: %1</translation>
    </message>
    <message>
        <source>the new file cannot replace &quot;%1&quot;: %2</source>
        <translation>il nuovo file non può sostituire «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>the catalogue is not open</source>
        <translation>il catalogo non è aperto</translation>
    </message>
</context>
<context>
    <name>NavigationArrowAccessible</name>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, non disponibile</translation>
    </message>
</context>
<context>
    <name>Selections</name>
    <message>
        <source>Basic </source>
        <translation>Base </translation>
    </message>
    <message>
        <source>Show Only Basic Pokemon</source>
        <translation>Mostra solo i Pokémon Base</translation>
    </message>
    <message>
        <source>Basic Pokemon</source>
        <translation>Pokémon Base</translation>
    </message>
    <message>
        <source>Stage 1 </source>
        <translation>Fase 1 </translation>
    </message>
    <message>
        <source>Show Only Stage 1 Pokemon</source>
        <translation>Mostra solo i Pokémon Fase 1</translation>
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
        <translation>Mostra solo i Pokémon Fase 2</translation>
    </message>
    <message>
        <source>Stage 2 Pokemon</source>
        <translation>Pokémon Fase 2</translation>
    </message>
    <message>
        <source>Base Set</source>
        <translation>Set Base</translation>
    </message>
    <message>
        <source>Base Set Pokemon Cards</source>
        <translation>Carte Pokémon del Set Base</translation>
    </message>
    <message>
        <source>Base Card Set (102)</source>
        <translation>Set Base (102)</translation>
    </message>
    <message>
        <source>Jungle Set</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>Jungle Set Pokemon Cards</source>
        <translation>Carte Pokémon dell&apos;espansione Jungle</translation>
    </message>
    <message>
        <source>Jungle Card Set (64)</source>
        <translation>Esp. Jungle (64)</translation>
    </message>
    <message>
        <source>Fossil Set</source>
        <translation>Fossil</translation>
    </message>
    <message>
        <source>Fossil Set Pokemon Cards</source>
        <translation>Carte Pokémon dell&apos;espansione Fossil</translation>
    </message>
    <message>
        <source>Fossil Card Set (62)</source>
        <translation>Esp. Fossil (62)</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Allenatore</translation>
    </message>
    <message>
        <source>Trainer Cards</source>
        <translation>Carte Allenatore</translation>
    </message>
    <message>
        <source>Other Cards</source>
        <translation>Altre</translation>
    </message>
    <message>
        <source>Assorted (Energy, Japanese, etc)</source>
        <translation>Varie (Energia, giapponesi, ecc.)</translation>
    </message>
    <message>
        <source>Full Zelviro</source>
        <translation>Tutto Zelviro</translation>
    </message>
    <message>
        <source>Show All Pokemon Cards</source>
        <translation>Mostra tutte le carte Pokémon</translation>
    </message>
</context>
<context>
    <name>StoredCountNotice</name>
    <message>
        <source>The card &quot;%1&quot; holds the count &quot;%2&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>La carta «%1» ha la quantità «%2» nel catalogo. La casella resta vuota; la quantità salvata resta finché non la cambi.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; (set %2, number %3) holds the count &quot;%4&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>La carta «%1» (espansione %2, numero %3) ha la quantità «%4» nel catalogo. La casella resta vuota; la quantità salvata resta finché non la cambi.</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>The help file %1 was not found in the folder %2.</source>
        <translation>Il file della guida %1 non è stato trovato nella cartella %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: the viewer for text files (%2) could not be started.</source>
        <translation>Il file della guida %1 non si può mostrare: non è stato possibile avviare il visualizzatore di file di testo (%2).</translation>
    </message>
    <message>
        <source>The viewer for text files (%2) could not show the help file %1.</source>
        <translation>Il visualizzatore di file di testo (%2) non è riuscito a mostrare il file della guida %1.</translation>
    </message>
</context>
<context>
    <name>UnsavedChange</name>
    <message>
        <source>a card no longer in the catalogue</source>
        <translation>una carta che non è più nel catalogo</translation>
    </message>
    <message>
        <source>the card &quot;%1&quot;</source>
        <translation>la carta «%1»</translation>
    </message>
    <message>
        <source>Your change to %1 could not be saved:
%2

%3</source>
        <translation>Non è stato possibile salvare la tua modifica a %1:
%2

%3</translation>
    </message>
    <message>
        <source>It stays on screen and is saved when you leave the card.</source>
        <translation>Resta sullo schermo e viene salvata quando lasci la carta.</translation>
    </message>
    <message>
        <source>Try again, discard the change, or cancel to keep the window open?</source>
        <translation>Riprovare, scartare la modifica o annullare per tenere aperta la finestra?</translation>
    </message>
    <message>
        <source>zelviro: ending on %1: your change to %2 could not be saved and is lost: %3</source>
        <translation>zelviro: chiusura per %1: non è stato possibile salvare la tua modifica a %2, che è andata persa: %3</translation>
    </message>
    <message>
        <source>The card you went to</source>
        <translation>La carta che hai scelto</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation>La carta «%1»</translation>
    </message>
    <message>
        <source>The card shown before stays on screen.</source>
        <translation>La carta mostrata prima resta sullo schermo.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; stays on screen.</source>
        <translation>La carta «%1» resta sullo schermo.</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2

%3 Try again in a moment.</source>
        <translation>%1 non si è potuta leggere:
%2

%3 Riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>First card</source>
        <translation>Prima carta</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Carta precedente</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Carta successiva</translation>
    </message>
    <message>
        <source>Last card</source>
        <translation>Ultima carta</translation>
    </message>
</context>
<context>
    <name>about::frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento</translation>
    </message>
    <message>
        <source>About Zelviro TCG</source>
        <translation>Informazioni su Zelviro TCG</translation>
    </message>
    <message>
        <source>Zelviro TCG icon</source>
        <translation>Icona di Zelviro TCG</translation>
    </message>
    <message>
        <source>We Caught &apos;em All - Now you can too!</source>
        <translation>Li abbiamo presi tutti – ora tocca a te!</translation>
    </message>
    <message>
        <source>Copyright © the Zelviro TCG authors</source>
        <translation>Copyright © gli autori di Zelviro TCG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>Zelviro TCG is neither endorsed nor authorised by the holders of the rights in the Pokémon trading card game.</source>
        <translation>Zelviro TCG non è né approvato né autorizzato dai titolari dei diritti sul gioco di carte collezionabili Pokémon.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>Starts the system-information tool</source>
        <translation>Avvia lo strumento delle informazioni di sistema</translation>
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
        <translation>Nessuna carta</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 di %3</translation>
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
        <translation>spuntata</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>non spuntata</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Ce l&apos;ho?</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Quante?</translation>
    </message>
    <message>
        <source>%1 is now %2 in the catalogue; your change makes it %3</source>
        <translation>«%1» ora è %2 nel catalogo; la tua modifica lo porta a %3</translation>
    </message>
    <message>
        <source>Another program has changed the card &quot;%1&quot; since it was shown:

%2.

Save your change anyway? Yes saves it over the other program&apos;s; No keeps what is stored and drops your change.</source>
        <translation>Un altro programma ha cambiato la carta «%1» da quando è stata mostrata:

%2.

Salvare comunque la tua modifica? Sì la salva sopra quella dell&apos;altro programma; No tiene ciò che è salvato e scarta la tua modifica.</translation>
    </message>
    <message>
        <source>the catalogue is not open</source>
        <translation>il catalogo non è aperto</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionMenu</name>
    <message>
        <source>&amp;Collection</source>
        <translation>&amp;Collezione</translation>
    </message>
    <message>
        <source>&amp;Find Card…</source>
        <translation>&amp;Cerca carta…</translation>
    </message>
    <message>
        <source>Show &amp;All Cards</source>
        <translation>Mostra &amp;tutte le carte</translation>
    </message>
    <message>
        <source>Show &amp;Caught Cards</source>
        <translation>Mostra le carte &amp;prese</translation>
    </message>
    <message>
        <source>Show &amp;Missing Cards</source>
        <translation>Mostra le carte &amp;mancanti</translation>
    </message>
    <message>
        <source>Collection &amp;Report…</source>
        <translation>&amp;Resoconto della collezione…</translation>
    </message>
    <message>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Esporta in CSV…</translation>
    </message>
    <message>
        <source>&amp;Import from CSV…</source>
        <translation>&amp;Importa da CSV…</translation>
    </message>
    <message>
        <source>The card %1 is not among the cards shown now.</source>
        <translation>La carta %1 non è tra le carte mostrate ora.</translation>
    </message>
    <message>
        <source>Export Co&amp;pies to CSV…</source>
        <translation>Esporta le copie in CS&amp;V…</translation>
    </message>
    <message>
        <source>Import Copie&amp;s from CSV…</source>
        <translation>Importa le copie &amp;da CSV…</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionTools</name>
    <message>
        <source>Importing %1…</source>
        <translation>Importazione di %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Writing the collection report…</source>
        <translation>Scrittura del resoconto della collezione…</translation>
    </message>
    <message>
        <source>The collection report could not be written:
%1</source>
        <translation>Non è stato possibile scrivere il resoconto della collezione:
%1</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read.</source>
        <translation>Il resoconto della collezione %1 non si può leggere.</translation>
    </message>
    <message>
        <source>Zelviro collection.csv</source>
        <translation>Collezione Zelviro.csv</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Esporta in CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Scrittura di %1…</translation>
    </message>
    <message>
        <source>The export was cancelled: no file was written.</source>
        <translation>L&apos;esportazione è stata annullata: non è stato scritto nessun file.</translation>
    </message>
    <message>
        <source>The cards could not be exported to %1:
%2</source>
        <translation>Non è stato possibile esportare le carte in %1:
%2</translation>
    </message>
    <message>
        <source>The catalogue is read-only: nothing can be imported into it.</source>
        <translation>Il catalogo è di sola lettura: non vi si può importare nulla.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importa da CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>File CSV (*.csv *.txt *.tsv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported:
%2

Nothing was changed.</source>
        <translation>Il file %1 non si può importare:
%2

Non è cambiato nulla.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Non è cambiato nulla.</translation>
    </message>
    <message>
        <source>Write these changes to the catalogue?</source>
        <translation>Scrivere queste modifiche nel catalogo?</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was changed.</source>
        <translation>L&apos;importazione è stata annullata: non è cambiato nulla.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported:
%2

Nothing was changed.</source>
        <translation>Non è stato possibile importare il file %1:
%2

Non è cambiato nulla.</translation>
    </message>
    <message>
        <source>The file %1 has 1 row of cards.</source>
        <translation>Il file %1 ha 1 riga di carte.</translation>
    </message>
    <message>
        <source>The file %1 has %2 rows of cards.</source>
        <translation>Il file %1 ha %2 righe di carte.</translation>
    </message>
    <message>
        <source>It changes 1 card.</source>
        <translation>Cambia 1 carta.</translation>
    </message>
    <message>
        <source>It changes %1 cards.</source>
        <translation>Cambia %1 carte.</translation>
    </message>
    <message>
        <source>1 row says what its card holds already.</source>
        <translation>1 riga dice ciò che la sua carta ha già.</translation>
    </message>
    <message>
        <source>%1 rows say what their cards hold already.</source>
        <translation>%1 righe dicono ciò che le loro carte hanno già.</translation>
    </message>
    <message>
        <source>1 row is left out:</source>
        <translation>1 riga viene tralasciata:</translation>
    </message>
    <message>
        <source>%1 rows are left out:</source>
        <translation>%1 righe vengono tralasciate:</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… e altre %1.</translation>
    </message>
    <message>
        <source>1 card written to %1.</source>
        <translation>1 carta scritta in %1.</translation>
    </message>
    <message>
        <source>%1 cards written to %2.</source>
        <translation>%1 carte scritte in %2.</translation>
    </message>
    <message>
        <source>1 card changed.</source>
        <translation>1 carta cambiata.</translation>
    </message>
    <message>
        <source>%1 cards changed.</source>
        <translation>%1 carte cambiate.</translation>
    </message>
    <message>
        <source>1 row is refused:</source>
        <translation>1 riga viene rifiutata:</translation>
    </message>
    <message>
        <source>%1 rows are refused:</source>
        <translation>%1 righe vengono rifiutate:</translation>
    </message>
    <message>
        <source>The file %1 holds 1 copy.</source>
        <translation>Il file %1 contiene 1 copia.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of 1 card.</source>
        <translation>Il file %1 contiene %2 copie di 1 carta.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of %3 cards.</source>
        <translation>Il file %1 contiene %2 copie di %3 carte.</translation>
    </message>
    <message>
        <source>The catalogue has no table of copies yet: it gains one beside the card table, which stays as it is.</source>
        <translation>Il catalogo non ha ancora una tabella delle copie: ne riceve una accanto alla tabella delle carte, che resta com&apos;è.</translation>
    </message>
    <message>
        <source>No copies are recorded of these cards yet.</source>
        <translation>Di queste carte non è ancora registrata nessuna copia.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the 1 copy recorded of these cards now.</source>
        <translation>Le copie del file prendono il posto dell&apos;unica copia registrata ora di queste carte.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the %1 copies recorded of these cards now.</source>
        <translation>Le copie del file prendono il posto delle %1 copie registrate ora di queste carte.</translation>
    </message>
    <message>
        <source>The copies of other cards stay as they are.</source>
        <translation>Le copie delle altre carte restano come sono.</translation>
    </message>
    <message>
        <source>Zelviro copies.csv</source>
        <translation>Copie Zelviro.csv</translation>
    </message>
    <message>
        <source>Export Copies to CSV</source>
        <translation>Esporta le copie in CSV</translation>
    </message>
    <message>
        <source>The copies could not be exported to %1:
%2</source>
        <translation>Non è stato possibile esportare le copie in %1:
%2</translation>
    </message>
    <message>
        <source>1 copy written to %1.</source>
        <translation>1 copia scritta in %1.</translation>
    </message>
    <message>
        <source>%1 copies written to %2.</source>
        <translation>%1 copie scritte in %2.</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out.</source>
        <translation>1 copia di una carta non più nel catalogo è stata tralasciata.</translation>
    </message>
    <message>
        <source>%1 copies of cards no longer in the catalogue were left out.</source>
        <translation>%1 copie di carte non più nel catalogo sono state tralasciate.</translation>
    </message>
    <message>
        <source>Import Copies from CSV</source>
        <translation>Importa le copie da CSV</translation>
    </message>
    <message>
        <source>The file %1 holds no copies.</source>
        <translation>Il file %1 non contiene copie.</translation>
    </message>
    <message>
        <source>Record these copies in the catalogue?</source>
        <translation>Registrare queste copie nel catalogo?</translation>
    </message>
    <message>
        <source>1 copy recorded.</source>
        <translation>1 copia registrata.</translation>
    </message>
    <message>
        <source>%1 copies recorded.</source>
        <translation>%1 copie registrate.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesDialog</name>
    <message>
        <source>Copies of %1</source>
        <translation>Copie di %1</translation>
    </message>
    <message>
        <source>Cop&amp;ies recorded:</source>
        <translation>C&amp;opie registrate:</translation>
    </message>
    <message>
        <source>Copies recorded</source>
        <translation>Copie registrate</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edizione</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Voto</translation>
    </message>
    <message>
        <source>Acquired</source>
        <translation>Acquistata</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Modifica…</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Rimuovi…</translation>
    </message>
    <message>
        <source>The catalogue cannot be written: its copies are shown here, but none can be added, changed or removed.</source>
        <translation>Il catalogo non si può scrivere: le sue copie sono mostrate qui, ma nessuna si può aggiungere, modificare o rimuovere.</translation>
    </message>
    <message>
        <source>No catalogue is open.</source>
        <translation>Nessun catalogo è aperto.</translation>
    </message>
    <message>
        <source>The copies could not be read.</source>
        <translation>Non è stato possibile leggere le copie.</translation>
    </message>
    <message>
        <source>No copy of this card is recorded.</source>
        <translation>Nessuna copia di questa carta è registrata.</translation>
    </message>
    <message>
        <source>1 copy of this card is recorded.</source>
        <translation>1 copia di questa carta è registrata.</translation>
    </message>
    <message>
        <source>%L1 copies of this card are recorded.</source>
        <translation>%L1 copie di questa carta sono registrate.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; is empty.</source>
        <translation>Copie registrate: %L1. «Quante?» è vuoto.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; says %2.</source>
        <translation>Copie registrate: %L1. «Quante?» dice %2.</translation>
    </message>
    <message>
        <source>Tick &quot;Caught it?&quot; in the window to set &quot;How Many?&quot;.</source>
        <translation>Spunta «Ce l&apos;ho?» nella finestra per impostare «Quante?».</translation>
    </message>
    <message>
        <source>&amp;Set &quot;How Many?&quot; to %1</source>
        <translation>&amp;Porta «Quante?» a %1</translation>
    </message>
    <message>
        <source>This is the first copy recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot;. To keep it, the catalogue gains a table of copies beside its cards; the cards stay as they are, and earlier versions of the program still open the catalogue.

Add the table of copies to the catalogue?</source>
        <translation>È la prima copia registrata nel catalogo «%1» nella cartella «%2». Per conservarla, il catalogo riceve una tabella delle copie accanto alle sue carte; le carte restano come sono e le versioni precedenti del programma aprono ancora il catalogo.

Aggiungere la tabella delle copie al catalogo?</translation>
    </message>
    <message>
        <source>The copy could not be saved:
%1</source>
        <translation>Non è stato possibile salvare la copia:
%1</translation>
    </message>
    <message>
        <source>Remove this copy (%1) from the copies of %2?</source>
        <translation>Rimuovere questa copia (%1) dalle copie di %2?</translation>
    </message>
    <message>
        <source>The copy could not be removed:
%1</source>
        <translation>Non è stato possibile rimuovere la copia:
%1</translation>
    </message>
    <message>
        <source>&quot;How Many?&quot; now says %1; it is saved when you leave the card.</source>
        <translation>«Quante?» ora dice %1; si salva quando lasci la carta.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesTool</name>
    <message>
        <source>C&amp;opies of This Card…</source>
        <translation>C&amp;opie di questa carta…</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopyEditor</name>
    <message>
        <source>Add a Copy of %1</source>
        <translation>Aggiungi una copia di %1</translation>
    </message>
    <message>
        <source>Change a Copy of %1</source>
        <translation>Modifica una copia di %1</translation>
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
        <translation>per esempio %1</translation>
    </message>
    <message>
        <source>&amp;Edition:</source>
        <translation>&amp;Edizione:</translation>
    </message>
    <message>
        <source>C&amp;ondition:</source>
        <translation>Con&amp;dizione:</translation>
    </message>
    <message>
        <source>&amp;Grading company:</source>
        <translation>&amp;Società di valutazione:</translation>
    </message>
    <message>
        <source>G&amp;rade:</source>
        <translation>&amp;Voto:</translation>
    </message>
    <message>
        <source>Ac&amp;quired on:</source>
        <translation>Acq&amp;uistata il:</translation>
    </message>
    <message>
        <source>&amp;Paid:</source>
        <translation>&amp;Pagato:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Write it as %2.</source>
        <translation>«%1» non è una data. Scrivila così: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of zero or more. Write it as %2, with at most four decimals.</source>
        <translation>«%1» non è un importo di zero o più. Scrivilo così: %2, con al massimo quattro decimali.</translation>
    </message>
</context>
<context>
    <name>browser::collection::FindCardBox</name>
    <message>
        <source>Find Card</source>
        <translation>Cerca carta</translation>
    </message>
    <message>
        <source>&amp;Name, or a part of it:</source>
        <translation>&amp;Nome, o una sua parte:</translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation>Nome da cercare</translation>
    </message>
    <message>
        <source>Pikachu, char, poké…</source>
        <translation>Pikachu, char, poké…</translation>
    </message>
    <message>
        <source>In the &amp;whole catalogue</source>
        <translation>In &amp;tutto il catalogo</translation>
    </message>
    <message>
        <source>Find among all cards, not only those the window shows; going to a card then shows Full Zelviro</source>
        <translation>Cerca tra tutte le carte, non solo tra quelle che mostra la finestra; andare a una carta mostra allora «Tutto Zelviro»</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Carte trovate</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Stato della ricerca</translation>
    </message>
    <message>
        <source>%1 — %2 %3</source>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>The names cannot be read: %1</source>
        <translation>I nomi non si possono leggere: %1</translation>
    </message>
    <message>
        <source>Type a name, or a part of it.</source>
        <translation>Scrivi un nome, o una sua parte.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>No card&apos;s name holds this.</source>
        <translation>Nessun nome di carta contiene questo.</translation>
    </message>
    <message>
        <source>No card shown holds this in its name; try the whole catalogue.</source>
        <translation>Nessuna carta mostrata contiene questo nel nome; prova in tutto il catalogo.</translation>
    </message>
    <message>
        <source>%1 of %2 cards listed: type more of the name.</source>
        <translation>%1 carte elencate su %2: scrivi di più del nome.</translation>
    </message>
    <message>
        <source>%1 found so far…</source>
        <translation>%1 trovate finora…</translation>
    </message>
    <message>
        <source>1 card found.</source>
        <translation>1 carta trovata.</translation>
    </message>
    <message>
        <source>%1 cards found.</source>
        <translation>%1 carte trovate.</translation>
    </message>
</context>
<context>
    <name>browser::collection::ReportWindow</name>
    <message>
        <source>Collection Report</source>
        <translation>Resoconto della collezione</translation>
    </message>
    <message>
        <source>Collection report</source>
        <translation>Resoconto della collezione</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>the journal could not be played back</source>
        <translation>non è stato possibile riapplicare il journal</translation>
    </message>
    <message>
        <source>it names another file (a super-journal) that it would have deleted</source>
        <translation>nomina un altro file (un super-journal) che avrebbe cancellato</translation>
    </message>
    <message>
        <source>the catalogue cannot be read to try the journal on a copy</source>
        <translation>il catalogo non si può leggere per provare il journal su una copia</translation>
    </message>
</context>
<context>
    <name>catalogue::CardTableScreening</name>
    <message>
        <source>its card table (%1) is a view, which keeps nothing written to it</source>
        <translation>la sua tabella delle carte (%1) è una vista, che non tiene nulla di ciò che vi si scrive</translation>
    </message>
    <message>
        <source>its card table (%1) is a virtual table (module %2), which need not store what is written to it</source>
        <translation>la sua tabella delle carte (%1) è una tabella virtuale (modulo %2), che non è tenuta a conservare ciò che vi si scrive</translation>
    </message>
</context>
<context>
    <name>catalogue::CatalogueDatabase</name>
    <message>
        <source>another program changed the card since it was shown</source>
        <translation>un altro programma ha cambiato la carta da quando è stata mostrata</translation>
    </message>
    <message>
        <source>the name of its journal (&quot;%1&quot;) is taken by a link to a file that is not there, so no change can be saved</source>
        <translation>il nome del suo journal («%1») è occupato da un collegamento a un file che non c&apos;è, quindi non si può salvare nessuna modifica</translation>
    </message>
    <message>
        <source>its write-ahead log (&quot;%1&quot;) cannot be folded into it (%2), so a change saved now would be kept in the log only, which a copy of the catalogue file alone lacks; the log and its index stay beside the catalogue as they are</source>
        <translation>il suo registro write-ahead («%1») non si può integrare (%2), quindi una modifica salvata ora resterebbe solo nel registro, che manca a una semplice copia del file del catalogo; il registro e il suo indice restano come sono accanto al catalogo</translation>
    </message>
    <message>
        <source>the catalogue file was replaced or removed while the program had it open; close the program and start it again to open the file that is there now</source>
        <translation>il file del catalogo è stato sostituito o rimosso mentre il programma lo teneva aperto; chiudi il programma e riavvialo per aprire il file che c&apos;è ora</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyEditions</name>
    <message>
        <source>1st Edition</source>
        <translation>Prima edizione</translation>
    </message>
    <message>
        <source>Shadowless</source>
        <translation>Senza ombra</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitata</translation>
    </message>
    <message>
        <source>4th Print (UK 2000)</source>
        <translation>4ª stampa (Regno Unito 2000)</translation>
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
        <translation>Poco giocata</translation>
    </message>
    <message>
        <source>Moderately Played</source>
        <translation>Mediamente giocata</translation>
    </message>
    <message>
        <source>Heavily Played</source>
        <translation>Molto giocata</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Danneggiata</translation>
    </message>
    <message>
        <source>The edition of the copy is missing.</source>
        <translation>Manca l&apos;edizione della copia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edition of the set %2.</source>
        <translation>«%1» non è un&apos;edizione del set %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a condition this program knows.</source>
        <translation>«%1» non è una condizione che questo programma conosce.</translation>
    </message>
    <message>
        <source>A grade needs both the grading company and the grade.</source>
        <translation>Una valutazione richiede sia la società di valutazione sia il voto.</translation>
    </message>
    <message>
        <source>The amount paid is not a number of zero or more.</source>
        <translation>L&apos;importo pagato non è un numero uguale o maggiore di zero.</translation>
    </message>
    <message>
        <source>A text of the copy is longer than %1 characters.</source>
        <translation>Un testo della copia supera i %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyTable</name>
    <message>
        <source>its table of copies (%1) is a view</source>
        <translation>la sua tabella delle copie (%1) è una vista</translation>
    </message>
    <message>
        <source>its table of copies has the trigger %1</source>
        <translation>la sua tabella delle copie ha il trigger %1</translation>
    </message>
    <message>
        <source>its table of copies (%1) is a virtual table</source>
        <translation>la sua tabella delle copie (%1) è una tabella virtuale</translation>
    </message>
    <message>
        <source>its table of copies (%1) is not the one this program makes (its columns, constraints or conflict rules differ)</source>
        <translation>la sua tabella delle copie (%1) non è quella che crea questo programma (colonne, vincoli o regole di conflitto diversi)</translation>
    </message>
    <message>
        <source>its table of copies has the index %1, which this program does not make</source>
        <translation>la sua tabella delle copie ha l&apos;indice %1, che questo programma non crea</translation>
    </message>
    <message>
        <source>its table of copies has a schema entry of the kind %1</source>
        <translation>la sua tabella delle copie ha una voce di schema del tipo %1</translation>
    </message>
    <message>
        <source>its table of copies cannot be read (%1)</source>
        <translation>la sua tabella delle copie non si può leggere (%1)</translation>
    </message>
    <message>
        <source>it has an index of a table of copies that is not there</source>
        <translation>ha un indice di una tabella delle copie che non c&apos;è</translation>
    </message>
    <message>
        <source>its table of copies lacks the index this program makes with it</source>
        <translation>alla sua tabella delle copie manca l&apos;indice che questo programma crea con essa</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Prova «%1 --help» per maggiori informazioni.
</translation>
    </message>
</context>
<context>
    <name>frmZelviro</name>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is read-only: changes cannot be saved.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation>Il catalogo «%1» nella cartella «%2» è di sola lettura: le modifiche non si possono salvare.

Puoi sfogliare le carte; le caselle «Ce l&apos;ho?» e «Quante?» restano disattivate.</translation>
    </message>
    <message>
        <source>The selection &quot;%1&quot; could not be made:
%2

The cards shown before stay.</source>
        <translation>Non è stato possibile fare la selezione «%1»:
%2

Restano le carte mostrate prima.</translation>
    </message>
    <message>
        <source>Zelviro TCG</source>
        <translation>Zelviro TCG</translation>
    </message>
    <message>
        <source>Scroll through Selected Zelviro</source>
        <translation>Scorri la selezione</translation>
    </message>
    <message>
        <source>Choose a Pokemon</source>
        <translation>Scegli un Pokémon</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Caught Recordset</source>
        <translation>Carte prese</translation>
    </message>
    <message>
        <source>© 2026 the Zelviro TCG developers</source>
        <translation>© 2026 gli sviluppatori di Zelviro TCG</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>&amp;Sommario della guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Enter Number of Cards you have</source>
        <translation>Inserisci quante carte di questo tipo hai</translation>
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
        <translation>Il catalogo «%1» nella cartella «%2» non si può scrivere: %3.

Puoi sfogliare le carte; le caselle «Ce l&apos;ho?» e «Quante?» restano disattivate.</translation>
    </message>
    <message>
        <source>The copies recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be used: %3.

You can browse and save the cards as ever; the copies are left as they are.</source>
        <translation>Le copie registrate nel catalogo «%1» nella cartella «%2» non si possono usare: %3.

Puoi sfogliare e salvare le carte come sempre; le copie restano come sono.</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>The picture is not shown: it refers to other files.</source>
        <translation>L&apos;immagine non viene mostrata: rimanda ad altri file.</translation>
    </message>
    <message>
        <source>The picture is not shown: it took too long to read.</source>
        <translation>L&apos;immagine non viene mostrata: leggerla ha richiesto troppo tempo.</translation>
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
        <translation>Testo della guida</translation>
    </message>
</context>
<context>
    <name>zelviro</name>
    <message>
        <source>option &apos;%1&apos; takes one value and no other argument</source>
        <translation>l&apos;opzione «%1» richiede un valore e nessun altro argomento</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione «%1» richiede un valore</translation>
    </message>
    <message>
        <source>
zelviro [OPTION...] FOLDER opens the catalogue Zelviro2.mdb of FOLDER instead, as if
the program were started there: the help file and the card pictures are FOLDER&apos;s too.
</source>
        <translation>
zelviro [OPZIONE...] CARTELLA apre invece il catalogo Zelviro2.mdb di CARTELLA,
come se il programma fosse avviato lì: anche il file della guida e le immagini
delle carte sono quelli di CARTELLA.
</translation>
    </message>
    <message>
        <source>takes one folder at most</source>
        <translation>accetta al massimo una cartella</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file: give the folder that holds the catalogue (it is always the folder&apos;s Zelviro2.mdb)</source>
        <translation>«%1» è un file: indica la cartella che contiene il catalogo (è sempre lo Zelviro2.mdb della cartella)</translation>
    </message>
    <message>
        <source>there is no folder &apos;%1&apos;</source>
        <translation>non esiste la cartella «%1»</translation>
    </message>
    <message>
        <source>zelviro: cannot enter the folder %1
</source>
        <translation>zelviro: impossibile entrare nella cartella %1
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
     zelviro --ask-make-catalogue CARTELLA | --launcher-message TESTO
     zelviro --launcher-report FILE

Apre la finestra di Zelviro TCG sul catalogo Zelviro2.mdb della cartella di
lavoro. zelviro-launcher la avvia nella cartella del collezionista,
$XDG_DATA_HOME/zelviro (~/.local/share/zelviro se XDG_DATA_HOME non è
impostata).

  --help     mostra questo testo
  --version  mostra la versione
  --ask-make-catalogue CARTELLA
             per zelviro-launcher: chiede se creare il catalogo di esempio in
             CARTELLA; stato di uscita 0 sì, 1 no
  --launcher-message TESTO
             per zelviro-launcher: mostra TESTO in una finestra di messaggio
  --launcher-report FILE
             per zelviro-launcher: mostra il resoconto FILE nel browser del
             desktop, altrimenti in una finestra del programma stesso

Sono accettate anche le opzioni proprie di Qt (-platform, -style, -session,
...).

SIGTERM, SIGINT e SIGHUP chiudono la finestra come il suo pulsante di chiusura,
salvando prima la modifica sullo schermo; una modifica che allora non si può
salvare viene segnalata sullo standard error.

Stato di uscita: 0 quando la finestra viene chiusa, 1 quando il catalogo non si
può aprire, 2 argomenti errati, 3 chiuso da un segnale con una modifica che non
si è potuta salvare.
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
        <translation>uso: zelviro-import [OPZIONI] [--] VECCHIO.mdb NUOVO.sqlite
Converte ogni tabella di un file Microsoft Access (Jet 3, Jet 4 o ACE) in un
nuovo file SQLite. Il file Access viene solo letto. NUOVO.sqlite compare solo
quando è completo e verificato. Il file Access viene letto in un processo figlio
vincolato a un limite di memoria e di tempo di processore calcolato sul file
(256 MiB + 8 x la sua dimensione; 5 s + 1 s per MiB); un file che fa andare in
crash, in loop o in esaurimento il lettore viene segnalato come danneggiato.

  --force               sostituisce un NUOVO.sqlite esistente
  --progress            nomina ogni tabella mentre viene letta
  --verbose             lascia passare su stderr gli avvisi propri del lettore
                        Access
  --time-limit SECONDS  si ferma dopo questi secondi in tutto (stato di uscita
                        3)
  --parent-pid PID      termina quando termina il processo PID, che ha avviato
                        questo
  --help                mostra questo testo
  --version             mostra la versione

Stato di uscita: 0 convertito, 1 non convertito (il motivo su stderr), 2 errore
d&apos;uso, 3 limite di tempo.
</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id</source>
        <translation>--parent-pid richiede un identificativo di processo</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id, not &quot;%1&quot;</source>
        <translation>--parent-pid richiede un identificativo di processo, non «%1»</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds</source>
        <translation>--time-limit richiede un numero di secondi</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds from 1 to 86400, not &quot;%1&quot;</source>
        <translation>--time-limit richiede un numero di secondi da 1 a 86400, non «%1»</translation>
    </message>
    <message>
        <source>give the Access file and the new file</source>
        <translation>indica il file Access e il nuovo file</translation>
    </message>
    <message>
        <source>too many file names</source>
        <translation>troppi nomi di file</translation>
    </message>
    <message>
        <source>zelviro-import: the program that started the conversion has ended
</source>
        <translation>zelviro-import: il programma che ha avviato la conversione è terminato
</translation>
    </message>
    <message>
        <source>Converted &quot;%1&quot; (%2) to &quot;%3&quot;: %L4 tables, %L5 rows.
</source>
        <translation>«%1» (%2) convertito in «%3»: %L4 tabelle, %L5 righe.
</translation>
    </message>
    <message>
        <source>  table &quot;%1&quot;: %L2 rows, %L3 indexes
</source>
        <translation>  tabella «%1»: %L2 righe, %L3 indici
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
        <translation>opzione sconosciuta «%1»</translation>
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
        <translation>In %1 non c&apos;è ancora un catalogo di Zelviro TCG.

Creare lì il catalogo di esempio? Contiene le 228 carte delle espansioni Set Base, Jungle e Fossil, con un&apos;immagine disegnata per ogni carta.</translation>
    </message>
    <message>
        <source>There is no Zelviro TCG catalogue in %1 yet, and no way to ask whether to make the sample catalogue there (no question box could be shown, and there is no terminal): nothing was made. Run zelviro-launcher in a terminal to be asked, or zelviro-make-catalogue to make it.</source>
        <translation>In %1 non c&apos;è ancora un catalogo di Zelviro TCG, e non c&apos;è modo di chiedere se crearvi il catalogo di esempio (non si è potuta mostrare nessuna finestra di domanda e non c&apos;è un terminale): non è stato creato nulla. Avvia zelviro-launcher in un terminale per ricevere la domanda, o zelviro-make-catalogue per crearlo.</translation>
    </message>
    <message>
        <source>The sample catalogue could not be made in %1:</source>
        <translation>Non è stato possibile creare il catalogo di esempio in %1:</translation>
    </message>
    <message>
        <source>Cannot open the folder %1.</source>
        <translation>Impossibile aprire la cartella %1.</translation>
    </message>
    <message>
        <source>The collection report could not be written:</source>
        <translation>Non è stato possibile scrivere il resoconto della collezione:</translation>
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
        <translation>Prova «zelviro-launcher --help» per maggiori informazioni.</translation>
    </message>
    <message>
        <source>one option at most</source>
        <translation>al massimo un&apos;opzione</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>takes no file name: it runs the program in %1</source>
        <translation>non accetta nomi di file: avvia il programma in %1</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser could be started (xdg-open is not installed).</source>
        <translation>Il resoconto della collezione è in %1, ma non è stato possibile avviare un browser (xdg-open non è installato).</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser showed it (xdg-open ended with status %2: no browser is set, or it could not be started).</source>
        <translation>Il resoconto della collezione è in %1, ma nessun browser l&apos;ha mostrato (xdg-open è terminato con stato %2: nessun browser è impostato, o non è stato possibile avviarlo).</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read, and no browser showed it.</source>
        <translation>Il resoconto della collezione %1 non si può leggere, e nessun browser l&apos;ha mostrato.</translation>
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
        <translation>Avvia Zelviro TCG nella cartella del catalogo del collezionista,
%1
e, se lì non c&apos;è ancora un catalogo, propone di crearvi il catalogo di esempio.

  --report   scrive il resoconto della collezione di quel catalogo, report.html
             nella stessa cartella, e lo apre nel browser del desktop
             (o in una finestra del programma se nessun browser risponde)
  --help     mostra questo testo
  --version  mostra la versione

Stato di uscita: 0 fatto (o catalogo non voluto), 1 non riuscito (o nessun modo
di chiedere se crearlo: né schermo né terminale), 2 argomenti errati.</translation>
    </message>
</context>
<context>
    <name>zelviro-make-catalogue</name>
    <message>
        <source>--large needs a whole number of cards from 1 to %1, not &quot;%2&quot;</source>
        <translation>--large richiede un numero intero di carte da 1 a %1, non «%2»</translation>
    </message>
    <message>
        <source>--large is given twice</source>
        <translation>--large è indicato due volte</translation>
    </message>
    <message>
        <source>--rows is given twice</source>
        <translation>--rows è indicato due volte</translation>
    </message>
    <message>
        <source>--rows needs the name of a CSV file</source>
        <translation>--rows richiede il nome di un file CSV</translation>
    </message>
    <message>
        <source>no FOLDER given</source>
        <translation>nessuna CARTELLA indicata</translation>
    </message>
    <message>
        <source>one FOLDER expected, %1 given: &quot;%2&quot;</source>
        <translation>attesa una CARTELLA, indicate %1: «%2»</translation>
    </message>
    <message>
        <source>the FOLDER name is empty</source>
        <translation>il nome della CARTELLA è vuoto</translation>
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
        <translation>uso: zelviro-make-catalogue [--replace] [--large [N]] [--rows FILE.csv] CARTELLA

Crea un catalogo di esempio in CARTELLA (creata se manca): Zelviro2.mdb con le
carte delle espansioni Base, Jungle e Fossil, un&apos;immagine disegnata per ogni
carta in pictures/ e il testo della guida zelvirotcg.txt.

  --replace       sostituisce un Zelviro2.mdb esistente; senza questa opzione un
                  catalogo esistente resta com&apos;è e in CARTELLA non cambia nulla
  --large [N]     crea N carte (predefinito %1): le righe ripetute in
                  ordine, i nomi delle copie successive numerati («Alakazam&#xa0;2»,
                  ...); si scrive anche --large=N
  --rows FILE.csv prende le righe delle carte da FILE.csv invece di quelle
                  integrate
  --help          mostra questo testo
  --version       mostra la versione del programma

Stato di uscita: 0 creato, 1 non creato (un catalogo esistente, una riga errata,
un errore di scrittura), 2 argomenti errati.
</translation>
    </message>
    <message>
        <source>C_COUNT &quot;%1&quot; is not a whole number</source>
        <translation>C_COUNT «%1» non è un numero intero</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is not a whole number</source>
        <translation>Caught «%1» non è un numero intero</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; is not a path inside the catalogue folder</source>
        <translation>Z_PICTURE «%1» non è un percorso dentro la cartella del catalogo</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; would overwrite the catalogue or the help file</source>
        <translation>Z_PICTURE «%1» sovrascriverebbe il catalogo o il file della guida</translation>
    </message>
    <message>
        <source>the rows file is empty</source>
        <translation>il file delle righe è vuoto</translation>
    </message>
    <message>
        <source>the rows are not text (they hold NUL bytes)</source>
        <translation>le righe non sono testo (contengono byte NUL)</translation>
    </message>
    <message>
        <source>the rows are not UTF-8 text</source>
        <translation>le righe non sono testo UTF-8</translation>
    </message>
    <message>
        <source>the rows are not valid CSV after record %1: %2</source>
        <translation>le righe non sono CSV valido dopo il record %1: %2</translation>
    </message>
    <message>
        <source>the rows cannot be read: %1</source>
        <translation>le righe non si possono leggere: %1</translation>
    </message>
    <message>
        <source>the header names an unknown column &quot;%1&quot;</source>
        <translation>l&apos;intestazione nomina una colonna sconosciuta «%1»</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>l&apos;intestazione nomina due volte la colonna %1</translation>
    </message>
    <message>
        <source>the header lacks column %1</source>
        <translation>all&apos;intestazione manca la colonna %1</translation>
    </message>
    <message>
        <source>card %1 has %2 fields, the header %3</source>
        <translation>la carta %1 ha %2 campi, l&apos;intestazione %3</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>carta %1: %2</translation>
    </message>
    <message>
        <source>the rows file holds a header but no card</source>
        <translation>il file delle righe ha un&apos;intestazione ma nessuna carta</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>built-in rows</source>
        <translation>righe integrate</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 already exists; nothing was changed (give --replace to replace it)</source>
        <translation>%1 esiste già; non è cambiato nulla (--replace lo sostituisce)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1: made %2 with %L3 cards, %L4 pictures and %5
</source>
        <translation>%1: creato %2 con %L3 carte, %L4 immagini e %5
</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot make the card table: %1</source>
        <translation>impossibile creare la tabella delle carte: %1</translation>
    </message>
    <message>
        <source>cannot prepare the insert: %1</source>
        <translation>impossibile preparare l&apos;inserimento: %1</translation>
    </message>
    <message>
        <source>cannot write card %1: %2</source>
        <translation>impossibile scrivere la carta %1: %2</translation>
    </message>
    <message>
        <source>cannot commit the catalogue: %1</source>
        <translation>impossibile confermare il catalogo: %1</translation>
    </message>
    <message>
        <source>cannot close %1</source>
        <translation>impossibile chiudere %1</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>impossibile creare un file temporaneo in %1: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation>impossibile creare un file temporaneo in %1</translation>
    </message>
    <message>
        <source>cannot remove the stale file %1</source>
        <translation>impossibile rimuovere il vecchio file %1</translation>
    </message>
    <message>
        <source>cannot put %1 in place: %2</source>
        <translation>impossibile mettere %1 al suo posto: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot load the font %1 (Debian package fonts-dejavu-core)</source>
        <translation>impossibile caricare il carattere %1 (pacchetto Debian fonts-dejavu-core)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
</context>
<context>
    <name>zelviro-report</name>
    <message>
        <source>(no set)</source>
        <translation>(nessuna espansione)</translation>
    </message>
    <message>
        <source>the catalogue has no card of set &quot;%1&quot;</source>
        <translation>il catalogo non ha carte dell&apos;espansione «%1»</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) on line %4 cannot be written: %5</source>
        <translation>la carta %1 %2 (%3) alla riga %4 non si può scrivere: %5</translation>
    </message>
    <message>
        <source>card %1 %2 is no longer in the catalogue</source>
        <translation>la carta %1 %2 non è più nel catalogo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>l&apos;intestazione nomina due volte la colonna %1</translation>
    </message>
    <message>
        <source>the header on line %1 lacks column %2</source>
        <translation>all&apos;intestazione alla riga %1 manca la colonna %2</translation>
    </message>
    <message>
        <source>the row has %1 fields, the header %2</source>
        <translation>la riga ha %1 campi, l&apos;intestazione %2</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 contiene un byte NUL</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 non è testo UTF-8</translation>
    </message>
    <message>
        <source>no card of set &quot;%1&quot; has card index &quot;%2&quot;</source>
        <translation>nessuna carta dell&apos;espansione «%1» ha il numero «%2»</translation>
    </message>
    <message>
        <source>%1 cards of set &quot;%2&quot; have card index &quot;%3&quot;</source>
        <translation>%1 carte dell&apos;espansione «%2» hanno il numero «%3»</translation>
    </message>
    <message>
        <source>the same card as line %1</source>
        <translation>la stessa carta della riga %1</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is neither a number nor true or false</source>
        <translation>Caught «%1» non è né un numero né true o false</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not a number</source>
        <translation>la quantità «%1» non è un numero</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not between 0 and %2</source>
        <translation>la quantità «%1» non è tra 0 e %2</translation>
    </message>
    <message>
        <source>the catalogue %1 cannot be written</source>
        <translation>il catalogo %1 non si può scrivere</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>caught %1 -&gt; %2</source>
        <translation>presa %1 -&gt; %2</translation>
    </message>
    <message>
        <source>count %1 -&gt; %2</source>
        <translation>quantità %1 -&gt; %2</translation>
    </message>
    <message>
        <source>  line %1: %2 %3 %4: %5
</source>
        <translation>  riga %1: %2 %3 %4: %5
</translation>
    </message>
    <message>
        <source>  line %1: %2
</source>
        <translation>  riga %1: %2
</translation>
    </message>
    <message>
        <source>Would change:
</source>
        <translation>Cambierebbe:
</translation>
    </message>
    <message>
        <source>Changed:
</source>
        <translation>Cambiato:
</translation>
    </message>
    <message>
        <source>Would leave out:
</source>
        <translation>Tralascerebbe:
</translation>
    </message>
    <message>
        <source>Rows left out:
</source>
        <translation>Righe tralasciate:
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 to change, %L3 unchanged, %L4 to leave out (dry run: nothing was written)
</source>
        <translation>%L1 righe: %L2 da cambiare, %L3 invariate, %L4 da tralasciare (prova: non è stato scritto nulla)
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 changed, %L3 unchanged, %L4 left out
</source>
        <translation>%L1 righe: %L2 cambiate, %L3 invariate, %L4 tralasciate
</translation>
    </message>
    <message>
        <source>Nothing was changed: %1
</source>
        <translation>Non è cambiato nulla: %1
</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the page&apos;s language code</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>the card table read differently the second time; the file may be damaged</source>
        <translation>la tabella delle carte si è letta diversamente la seconda volta; il file potrebbe essere danneggiato</translation>
    </message>
    <message>
        <source>the report template is damaged: %1</source>
        <translation>il modello del resoconto è danneggiato: %1</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report</source>
        <translation>Zelviro TCG – resoconto della collezione</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report: %1</source>
        <translation>Zelviro TCG – resoconto della collezione: %1</translation>
    </message>
    <message>
        <source>%L1 set</source>
        <translation>%L1 espansione</translation>
    </message>
    <message>
        <source>%L1 sets</source>
        <translation>%L1 espansioni</translation>
    </message>
    <message>
        <source>Catalogue %1, %2</source>
        <translation>Catalogo %1, %2</translation>
    </message>
    <message>
        <source>%L1 of %L2 cards caught (%3%) in %4; copies held: %5</source>
        <translation>%L1 carte prese su %L2 (%3%) in %4; copie possedute: %5</translation>
    </message>
    <message>
        <source>Copies held: %1</source>
        <translation>Copie possedute: %1</translation>
    </message>
    <message>
        <source>; caught without a count: %L1</source>
        <translation>; prese senza quantità: %L1</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 su %L2</translation>
    </message>
    <message>
        <source>cards caught (%1%)</source>
        <translation>carte prese (%1%)</translation>
    </message>
    <message>
        <source>%1% caught</source>
        <translation>%1% prese</translation>
    </message>
    <message>
        <source>Still missing: %L1</source>
        <translation>Ancora mancanti: %L1</translation>
    </message>
    <message>
        <source>Card index</source>
        <translation>Numero carta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Every card of this set is caught.</source>
        <translation>Hai preso tutte le carte di questa espansione.</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>impossibile scrivere l&apos;elenco</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the list: %1</source>
        <translation>impossibile creare un file temporaneo per l&apos;elenco: %1</translation>
    </message>
    <message>
        <source>cannot keep the list of the import: %1</source>
        <translation>impossibile conservare l&apos;elenco dell&apos;importazione: %1</translation>
    </message>
    <message>
        <source>--export needs one CSV file, and not beside --import</source>
        <translation>--export richiede un file CSV, e non insieme a --import</translation>
    </message>
    <message>
        <source>--import needs one CSV file, and not beside --export</source>
        <translation>--import richiede un file CSV, e non insieme a --export</translation>
    </message>
    <message>
        <source>--set needs one set name</source>
        <translation>--set richiede il nome di un&apos;espansione</translation>
    </message>
    <message>
        <source>--catalogue needs one catalogue file</source>
        <translation>--catalogue richiede un file di catalogo</translation>
    </message>
    <message>
        <source>give at most one report file name</source>
        <translation>indica al massimo un nome di file per il resoconto</translation>
    </message>
    <message>
        <source>a report file name does not go with --export or --import</source>
        <translation>un nome di file per il resoconto non va con --export o --import</translation>
    </message>
    <message>
        <source>--set goes with the report only</source>
        <translation>--set va solo con il resoconto</translation>
    </message>
    <message>
        <source>--dry-run goes with --import only</source>
        <translation>--dry-run va solo con --import</translation>
    </message>
    <message>
        <source>%1 is the catalogue itself; give another file name</source>
        <translation>%1 è il catalogo stesso; indica un altro nome di file</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 non è stato scritto: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 (nothing was changed)</source>
        <translation>%1: %2 (non è cambiato nulla)</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 set
</source>
        <translation>%1: %L2 carte prese su %L3 in %L4 espansione
</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 sets
</source>
        <translation>%1: %L2 carte prese su %L3 in %L4 espansioni
</translation>
    </message>
    <message>
        <source>%1: %L2 cards
</source>
        <translation>%1: %L2 carte
</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) in row %4 (line %5) cannot be written: %6</source>
        <translation>la carta %1 %2 (%3) nel record %4 (riga %5) non si può scrivere: %6</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3 %4 %5: %6
</source>
        <translation>  record %1 (riga %2): %3 %4 %5: %6
</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3
</source>
        <translation>  record %1 (riga %2): %3
</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>row %1 (line %2)</source>
        <translation>record %1 (riga %2)</translation>
    </message>
    <message>
        <source>the copies in the catalogue cannot be used: %1</source>
        <translation>le copie nel catalogo non si possono usare: %1</translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation>%1: %L2</translation>
    </message>
    <message>
        <source>By condition: none</source>
        <translation>Per condizione: nessuna</translation>
    </message>
    <message>
        <source>By condition: %1</source>
        <translation>Per condizione: %1</translation>
    </message>
    <message>
        <source>too large to add up</source>
        <translation>troppo grande da sommare</translation>
    </message>
    <message>
        <source>Copies recorded: %L1</source>
        <translation>Copie registrate: %L1</translation>
    </message>
    <message>
        <source>; of them of cards no longer in the catalogue: %L1</source>
        <translation>; di cui di carte non più nel catalogo: %L1</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Paid in all: %1</source>
        <translation>Pagato in tutto: %1</translation>
    </message>
    <message>
        <source>Cards held per edition</source>
        <translation>Carte possedute per edizione</translation>
    </message>
    <message>
        <source>%1, %2: %L3 of %L4</source>
        <translation>%1, %2: %L3 di %L4</translation>
    </message>
    <message>
        <source>Copies recorded of cards not caught: %L1</source>
        <translation>Copie registrate di carte non prese: %L1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Espansione</translation>
    </message>
    <message>
        <source>its header lacks the columns %1</source>
        <translation>alla sua intestazione mancano le colonne %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>the column %1 is not UTF-8 text</source>
        <translation>la colonna %1 non è testo UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>«%1» non è una data della forma AAAA-MM-GG</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of the form 1234.50 (a point, no grouping)</source>
        <translation>«%1» non è un importo della forma 1234.50 (con il punto, senza separatore delle migliaia)</translation>
    </message>
    <message>
        <source>--export-copies and --import-copies need one CSV file, and go with --catalogue (and --import-copies with --dry-run) only</source>
        <translation>--export-copies e --import-copies richiedono un file CSV e vanno solo con --catalogue (e --import-copies con --dry-run)</translation>
    </message>
    <message>
        <source>--dry-run goes with --import or --import-copies only</source>
        <translation>--dry-run va solo con --import o --import-copies</translation>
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
        <translation>Uso: zelviro-report [--catalogue FILE] [--set SET] [RESOCONTO.html]
     zelviro-report [--catalogue FILE] --export FILE.csv
     zelviro-report [--catalogue FILE] --import FILE.csv [--dry-run]
     zelviro-report [--catalogue FILE] --export-copies FILE.csv
     zelviro-report [--catalogue FILE] --import-copies FILE.csv [--dry-run]

Lavora sul catalogo Zelviro2.mdb della cartella di lavoro, o su FILE.

  RESOCONTO.html    vi scrive il resoconto della collezione (report.html se non
                    indicato): per ogni espansione le carte prese, le copie
                    possedute e le carte ancora mancanti
  --set SET         il resoconto di una sola espansione (BASE, JUNGLE, ...)
  --export FILE     scrive l&apos;intera tabella delle carte come CSV, come le righe
                    di esempio; il testo è sempre UTF-8 valido (un byte NUL, o
                    byte che non sono UTF-8, diventano U+FFFD), e un testo che
                    comincia con =, +, -, @, una tabulazione o un ritorno a capo
                    viene scritto dietro un apostrofo (&apos;), perché un foglio di
                    calcolo lo prenda per testo e non lo esegua mai come formula
  --import FILE     rilegge Caught e C_COUNT da un tale file CSV, abbinando le
                    carte per C_SET e C_CARD_INDEX (tolto di nuovo l&apos;apostrofo
                    dell&apos;esportazione); elenca cosa cambia e le righe
                    tralasciate, e scrive le modifiche in una transazione. Si
                    giudicano solo quelle quattro colonne; un campo oltre 64 KiB
                    o un record oltre 1 MiB fa rifiutare l&apos;intero file,
                    indicandone la riga
  --dry-run         con --import: elenca cosa cambierebbe e le righe che
                    verrebbero tralasciate, senza scrivere nulla
  --export-copies FILE
                    scrive ogni copia registrata di una carta (edizione,
                    condizione, voto, acquisto, prezzo, nota) come CSV, una riga
                    per copia identificata da C_SET e C_CARD_INDEX, con le
                    regole di --export
  --import-copies FILE
                    rilegge un tale file: le carte che nomina hanno allora
                    esattamente le sue copie. Tutto o niente: una riga rifiutata
                    e non si scrive nulla, indicando ogni riga rifiutata. Con
                    --dry-run dice solo cosa registrerebbe
  --help            mostra questo testo
  --version         mostra la versione del programma

Stato di uscita: 0 fatto (per una prova: il file è stato letto, anche se alcune
righe verrebbero tralasciate), 1 non riuscito (nulla scritto), 2 argomenti
errati, 3 importato, ma alcune righe del file sono state tralasciate.
</translation>
    </message>
    <message>
        <source>%L1 rows refused:
  %2</source>
        <translation>%L1 righe rifiutate:
  %2</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards would be recorded (dry run: nothing was written)
</source>
        <translation>%1: verrebbero registrate %L2 copie di %L3 carte (prova: non è stato scritto nulla)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards recorded
</source>
        <translation>%1: registrate %L2 copie di %L3 carte
</translation>
    </message>
    <message>
        <source>The catalogue would gain a table of copies.
</source>
        <translation>Il catalogo avrebbe una tabella delle copie.
</translation>
    </message>
    <message>
        <source>The catalogue gained a table of copies.
</source>
        <translation>Il catalogo ha ora una tabella delle copie.
</translation>
    </message>
    <message>
        <source>%1: %L2 copies
</source>
        <translation>%1: %L2 copie
</translation>
    </message>
    <message>
        <source>%L1 copies of cards no longer in the catalogue were left out
</source>
        <translation>%L1 copie di carte non più nel catalogo sono state tralasciate
</translation>
    </message>
    <message>
        <source>1 row refused:
  %1</source>
        <translation>1 riga rifiutata:
  %1</translation>
    </message>
    <message>
        <source>%1: 1 copy would be recorded (dry run: nothing was written)
</source>
        <translation>%1: verrebbe registrata 1 copia (prova: non è stato scritto nulla)
</translation>
    </message>
    <message>
        <source>%1: 1 copy recorded
</source>
        <translation>%1: registrata 1 copia
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card would be recorded (dry run: nothing was written)
</source>
        <translation>%1: verrebbero registrate %L2 copie di 1 carta (prova: non è stato scritto nulla)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card recorded
</source>
        <translation>%1: registrate %L2 copie di 1 carta
</translation>
    </message>
    <message>
        <source>%1: 1 copy
</source>
        <translation>%1: 1 copia
</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out
</source>
        <translation>1 copia di una carta non più nel catalogo è stata tralasciata
</translation>
    </message>
</context>
</TS>
