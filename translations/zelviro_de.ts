<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessConversion</name>
    <message>
        <source>it has no card table (tblPokemon_Info).</source>
        <translation>sie hat keine Kartentabelle (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>its card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>ihrer Kartentabelle (tblPokemon_Info) fehlen die Spalten %1.</translation>
    </message>
    <message>
        <source>the converted file cannot be opened: %1</source>
        <translation>die umgewandelte Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Converting the Access catalogue...</source>
        <translation>Der Access-Katalog wird umgewandelt …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Converting the Access catalogue: table %1...</source>
        <translation>Der Access-Katalog wird umgewandelt: Tabelle %1 …</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is a Microsoft Access database, which this program cannot open directly.

Convert it to this program&apos;s format? The original is kept beside it as &quot;%3&quot;.</source>
        <translation>Der Katalog „%1“ im Ordner „%2“ ist eine Microsoft-Access-Datenbank, die dieses Programm nicht direkt öffnen kann.

In das Format dieses Programms umwandeln? Das Original bleibt daneben als „%3“ erhalten.</translation>
    </message>
    <message>
        <source>The Access catalogue &quot;%1&quot; in the folder &quot;%2&quot; was not converted: %3

The original is unchanged.</source>
        <translation>Der Access-Katalog „%1“ im Ordner „%2“ wurde nicht umgewandelt: %3

Das Original ist unverändert.</translation>
    </message>
    <message>
        <source>the converter (%1) could not be started: %2</source>
        <translation>das Umwandlungsprogramm (%1) ließ sich nicht starten: %2</translation>
    </message>
    <message>
        <source>the Access reader stopped unexpectedly; the file may be damaged.</source>
        <translation>das Access-Leseprogramm hielt unerwartet an; die Datei ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <source>the conversion took longer than %1 seconds and was stopped.</source>
        <translation>die Umwandlung dauerte länger als %1 Sekunden und wurde angehalten.</translation>
    </message>
    <message>
        <source>the conversion was cancelled.</source>
        <translation>die Umwandlung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the converter failed (exit status %1).</source>
        <translation>das Umwandlungsprogramm schlug fehl (Exit-Status %1).</translation>
    </message>
    <message>
        <source>it is not a card catalogue: </source>
        <translation>es ist kein Kartenkatalog: </translation>
    </message>
    <message>
        <source>the original could not be renamed to &quot;%1&quot;.</source>
        <translation>das Original ließ sich nicht in „%1“ umbenennen.</translation>
    </message>
    <message>
        <source>the converted catalogue could not be given the name &quot;%1&quot;.</source>
        <translation>der umgewandelte Katalog ließ sich nicht „%1“ nennen.</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Selections</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Choose which cards to show</source>
        <translation>Wähle, welche Karten gezeigt werden</translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation>Pokémon-Info</translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation>Karten-Info</translation>
    </message>
    <message>
        <source>Card picture</source>
        <translation>Kartenbild</translation>
    </message>
    <message>
        <source>Jump to a card of the selection by its name</source>
        <translation>Zu einer Karte der Auswahl springen, nach ihrem Namen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of Caught Recordset</source>
        <translation>%1 von „Gefangene Karten“</translation>
    </message>
</context>
<context>
    <name>CardFieldNames</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Entwickelt aus</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Zelviro #</source>
        <translation>Zelviro-Nummer</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Techniken</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Weitere Techniken</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Entwicklungsart</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Entwickelt sich bei</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Seltenheit</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Kartenset</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>Kraftpunkte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-Fakten</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Pokémon-Power oder Angriff</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Weiterer Angriff</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Wie viele?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Hab ich?</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Entwickelt aus</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Zelviro #</source>
        <translation>Zelviro-Nr.</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Techniken</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Weitere Techniken</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Entw.-Art</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Entw. bei</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Selten.</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Kartenset</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>KP</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gew.</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-Fakten</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Pokémon-Power/Angriff</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Weiterer Angriff</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Wie viele?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>Kartennr.</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Hab ich?</translation>
    </message>
</context>
<context>
    <name>CardSetNames</name>
    <message>
        <source>Base Set</source>
        <translation>Basis-Set</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Dschungel</translation>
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
        <translation>In diesem Ordner gibt es keine Katalogdatei dieses Namens. Starte das Programm in dem Ordner, in dem dein Katalog liegt. zelviro-launcher hält deinen eigenen Katalog in „%1“: Starte zelviro-launcher, um ihn dort zu öffnen oder dort den Beispielkatalog anzulegen, wenn noch keiner da ist.</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a catalogue file.</source>
        <translation>Dieser Name gehört zu einem Ordner oder Gerät, nicht zu einer Katalogdatei.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>It is a Microsoft Access database. This program keeps its catalogue in its own format and cannot open Access files directly.</source>
        <translation>Es ist eine Microsoft-Access-Datenbank. Dieses Programm führt seinen Katalog in einem eigenen Format und kann Access-Dateien nicht direkt öffnen.</translation>
    </message>
    <message>
        <source>It is not a catalogue database.</source>
        <translation>Es ist keine Katalogdatenbank.</translation>
    </message>
    <message>
        <source>The catalogue database is damaged or cannot be read: %1</source>
        <translation>Die Katalogdatenbank ist beschädigt oder kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The database has no card table (tblPokemon_Info).</source>
        <translation>Die Datenbank hat keine Kartentabelle (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>The card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>Der Kartentabelle (tblPokemon_Info) fehlen die Spalten %1.</translation>
    </message>
    <message>
        <source>The program does not work on this catalogue: %1. A catalogue made by this program or converted from an Access file has no such thing.</source>
        <translation>Das Programm arbeitet nicht mit diesem Katalog: %1. Ein Katalog, den dieses Programm angelegt oder aus einer Access-Datei umgewandelt hat, enthält so etwas nicht.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be opened.

%3</source>
        <translation>Der Katalog „%1“ im Ordner „%2“ kann nicht geöffnet werden.

%3</translation>
    </message>
    <message>
        <source>A damaged journal was found beside it (&quot;%1&quot;): %2. Nothing was changed: the catalogue and the journal are both kept as they were, in that folder.</source>
        <translation>Daneben wurde ein beschädigtes Journal gefunden („%1“): %2. Nichts wurde geändert: Der Katalog und das Journal bleiben beide, wie sie waren, in diesem Ordner.</translation>
    </message>
    <message>
        <source>An interrupted write was found: its journal (&quot;%1&quot;) lies beside the catalogue. It is opened here for reading only; the program&apos;s window finishes the write the next time it opens the catalogue.</source>
        <translation>Ein unterbrochenes Schreiben wurde gefunden: Sein Journal („%1“) liegt neben dem Katalog. Er wird hier nur zum Lesen geöffnet; das Fenster des Programms schließt das Schreiben ab, wenn es den Katalog das nächste Mal öffnet.</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>%1 — caught</source>
        <translation>%1 – gefangen</translation>
    </message>
    <message>
        <source>%1 — missing</source>
        <translation>%1 – fehlend</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>A selection&apos;s short name, at the start of the navigation bar&apos;s narrow caption (&quot;Jungle: missing (52)&quot;); the bar&apos;s box is about 100 pixels wide.</extracomment>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Stage 1</source>
        <translation>Phase 1</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Phase 2</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis-Set</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>Fossil</source>
        <translation>Fossil</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>%1: caught</source>
        <translation>%1: gefangen</translation>
    </message>
    <message>
        <source>Caught</source>
        <translation>Gefangen</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: fehlend</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>%1 — caught (%L2)</source>
        <translation>%1 – gefangen (%L2)</translation>
    </message>
    <message>
        <source>%1: caught (%L2)</source>
        <translation>%1: gef. (%L2)</translation>
    </message>
    <message>
        <source>Caught (%L1)</source>
        <translation>Gefangen (%L1)</translation>
    </message>
    <message>
        <source>%1 — missing (%L2)</source>
        <translation>%1 – fehlend (%L2)</translation>
    </message>
    <message>
        <source>%1: missing (%L2)</source>
        <translation>%1: fehl. (%L2)</translation>
    </message>
    <message>
        <source>Missing (%L1)</source>
        <translation>Fehlend (%L1)</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CountBoxAccessible</name>
    <message>
        <source>unavailable</source>
        <translation>nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CountCheck</name>
    <message>
        <source>Only Valid Numbers are allowed here!</source>
        <translation>Hier sind nur gültige Zahlen erlaubt!</translation>
    </message>
    <message>
        <source>You don&apos;t REALLY have that many! - Try a number between 0 and %1</source>
        <translation>So viele hast du doch nicht WIRKLICH! – Versuch es mit einer Zahl von 0 bis %1</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>there is no file of that name</source>
        <translation>es gibt keine Datei dieses Namens</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>that is a folder, not an Access file</source>
        <translation>das ist ein Ordner, keine Access-Datei</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a Microsoft Access (Jet or ACE) database</source>
        <translation>sie ist keine Microsoft-Access-Datenbank (Jet oder ACE)</translation>
    </message>
    <message>
        <source>the file is truncated: %1 bytes are not whole database pages</source>
        <translation>die Datei ist abgeschnitten: %1 Bytes sind keine ganzen Datenbankseiten</translation>
    </message>
    <message>
        <source>the database header cannot be read</source>
        <translation>der Kopf der Datenbank kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the list of tables cannot be read</source>
        <translation>die Liste der Tabellen kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>there is no table &quot;%1&quot;</source>
        <translation>es gibt keine Tabelle „%1“</translation>
    </message>
    <message>
        <source>the columns of table &quot;%1&quot; cannot be read</source>
        <translation>die Spalten der Tabelle „%1“ können nicht gelesen werden</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; has no columns</source>
        <translation>Tabelle „%1“ hat keine Spalten</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be found on its page</source>
        <translation>eine Zeile der Tabelle „%1“ ist auf ihrer Seite nicht zu finden</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be read</source>
        <translation>eine Zeile der Tabelle „%1“ kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; names a column that is not there</source>
        <translation>eine Zeile der Tabelle „%1“ nennt eine Spalte, die es nicht gibt</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; of table &quot;%2&quot;: %3</source>
        <translation>Spalte „%1“ der Tabelle „%2“: %3</translation>
    </message>
    <message>
        <source>the value lies outside its page</source>
        <translation>der Wert liegt außerhalb seiner Seite</translation>
    </message>
    <message>
        <source>the value is cut short</source>
        <translation>der Wert ist abgeschnitten</translation>
    </message>
    <message>
        <source>the text is longer than 16 MB</source>
        <translation>der Text ist länger als 16 MB</translation>
    </message>
    <message>
        <source>the picture or object has an unknown layout</source>
        <translation>das Bild oder Objekt hat einen unbekannten Aufbau</translation>
    </message>
    <message>
        <source>the picture or object is longer than 16 MB</source>
        <translation>das Bild oder Objekt ist länger als 16 MB</translation>
    </message>
    <message>
        <source>a page of the picture or object cannot be read</source>
        <translation>eine Seite des Bildes oder Objekts kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>a page of the picture or object is damaged</source>
        <translation>eine Seite des Bildes oder Objekts ist beschädigt</translation>
    </message>
    <message>
        <source>a page of the picture or object is empty</source>
        <translation>eine Seite des Bildes oder Objekts ist leer</translation>
    </message>
    <message>
        <source>the picture or object runs on past its length</source>
        <translation>das Bild oder Objekt geht über seine Länge hinaus</translation>
    </message>
    <message>
        <source>the reader cannot be started: %1</source>
        <translation>das Leseprogramm kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the reader cannot be waited for: %1</source>
        <translation>auf das Leseprogramm kann nicht gewartet werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: the Access file is damaged: %2</source>
        <translation>„%1“ kann nicht umgewandelt werden: die Access-Datei ist beschädigt: %2</translation>
    </message>
    <message>
        <source>the reader needed more than its %1 MiB of memory and was stopped</source>
        <translation>das Leseprogramm brauchte mehr als seine %1 MiB Speicher und wurde angehalten</translation>
    </message>
    <message>
        <source>the reader ran past its %1 seconds and was stopped</source>
        <translation>das Leseprogramm lief über seine %1 Sekunden hinaus und wurde angehalten</translation>
    </message>
    <message>
        <source>the reader used up its %1 seconds of processor time and was stopped</source>
        <translation>das Leseprogramm verbrauchte seine %1 Sekunden Rechenzeit und wurde angehalten</translation>
    </message>
    <message>
        <source>the reader said more than it could have read</source>
        <translation>das Leseprogramm meldete mehr, als es gelesen haben kann</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1, %2)</source>
        <translation>das Leseprogramm ist abgestürzt (Signal %1, %2)</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1)</source>
        <translation>das Leseprogramm ist abgestürzt (Signal %1)</translation>
    </message>
    <message>
        <source>the reader ended without a result (exit status %1)</source>
        <translation>das Leseprogramm endete ohne Ergebnis (Exit-Status %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be checked: %2</source>
        <translation>„%1“ kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder</source>
        <translation>„%1“ ist ein Ordner</translation>
    </message>
    <message>
        <source>the target is the Access file itself</source>
        <translation>das Ziel ist die Access-Datei selbst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists; give --force to replace it</source>
        <translation>„%1“ gibt es schon; gib --force an, um die Datei zu ersetzen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the new file does not check out: %1</source>
        <translation>die neue Datei besteht die Prüfung nicht: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; holds %2 rows, not the %3 read</source>
        <translation>Tabelle „%1“ enthält %2 Zeilen, nicht die %3 gelesenen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: %2</source>
        <translation>„%1“ kann nicht umgewandelt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no tables</source>
        <translation>„%1“ enthält keine Tabellen</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be written: %2</source>
        <translation>eine Zeile der Tabelle „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot;: %2 rows read, its header says %3</source>
        <translation>Tabelle „%1“: %2 Zeilen gelesen, ihr Kopf nennt %3</translation>
    </message>
    <message>
        <source>the new database cannot be made: %1</source>
        <translation>die neue Datenbank kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be made: %2</source>
        <translation>Tabelle „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be filled: %2</source>
        <translation>Tabelle „%1“ kann nicht gefüllt werden: %2</translation>
    </message>
    <message>
        <source>index &quot;%1&quot; of table &quot;%2&quot; cannot be made: %3</source>
        <translation>Index „%1“ der Tabelle „%2“ kann nicht angelegt werden: %3</translation>
    </message>
    <message>
        <source>the new database cannot be handed over: %1</source>
        <translation>die neue Datenbank kann nicht übergeben werden: %1</translation>
    </message>
    <message>
        <source>the conversion ran past its time limit</source>
        <translation>die Umwandlung hat ihre Zeitgrenze überschritten</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot take a new file: %2</source>
        <translation>der Ordner „%1“ kann keine neue Datei aufnehmen: %2</translation>
    </message>
    <message>
        <source>the target&apos;s name is too long</source>
        <translation>der Name des Ziels ist zu lang</translation>
    </message>
    <message>
        <source>the new file cannot be written: %1</source>
        <translation>die neue Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the new file cannot be saved to disk: %1</source>
        <translation>die neue Datei kann nicht dauerhaft gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the new file cannot be read back: %1</source>
        <translation>die neue Datei kann nicht zurückgelesen werden: %1</translation>
    </message>
    <message>
        <source>the new file cannot be given its name: %1</source>
        <translation>die neue Datei kann ihren Namen nicht bekommen: %1</translation>
    </message>
    <message>
        <source>the new file cannot replace &quot;%1&quot;: %2</source>
        <translation>die neue Datei kann „%1“ nicht ersetzen: %2</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>the catalogue is not open</source>
        <translation>der Katalog ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>NavigationArrowAccessible</name>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>Selections</name>
    <message>
        <source>Basic </source>
        <translation>Basis </translation>
    </message>
    <message>
        <source>Show Only Basic Pokemon</source>
        <translation>Nur Basis-Pokémon zeigen</translation>
    </message>
    <message>
        <source>Basic Pokemon</source>
        <translation>Basis-Pokémon</translation>
    </message>
    <message>
        <source>Stage 1 </source>
        <translation>Phase 1 </translation>
    </message>
    <message>
        <source>Show Only Stage 1 Pokemon</source>
        <translation>Nur Phase-1-Pokémon zeigen</translation>
    </message>
    <message>
        <source>Stage 1 Pokemon</source>
        <translation>Phase-1-Pokémon</translation>
    </message>
    <message>
        <source>Stage 2 </source>
        <translation>Phase 2 </translation>
    </message>
    <message>
        <source>Show Only Stage 2 Pokemon</source>
        <translation>Nur Phase-2-Pokémon zeigen</translation>
    </message>
    <message>
        <source>Stage 2 Pokemon</source>
        <translation>Phase-2-Pokémon</translation>
    </message>
    <message>
        <source>Base Set</source>
        <translation>Basis-Set</translation>
    </message>
    <message>
        <source>Base Set Pokemon Cards</source>
        <translation>Pokémon-Karten des Basis-Sets</translation>
    </message>
    <message>
        <source>Base Card Set (102)</source>
        <translation>Basis-Set (102)</translation>
    </message>
    <message>
        <source>Jungle Set</source>
        <translation>Dschungel</translation>
    </message>
    <message>
        <source>Jungle Set Pokemon Cards</source>
        <translation>Pokémon-Karten des Sets Dschungel</translation>
    </message>
    <message>
        <source>Jungle Card Set (64)</source>
        <translation>Dschungel-Set (64)</translation>
    </message>
    <message>
        <source>Fossil Set</source>
        <translation>Fossil</translation>
    </message>
    <message>
        <source>Fossil Set Pokemon Cards</source>
        <translation>Pokémon-Karten des Sets Fossil</translation>
    </message>
    <message>
        <source>Fossil Card Set (62)</source>
        <translation>Fossil-Set (62)</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Trainer Cards</source>
        <translation>Trainerkarten</translation>
    </message>
    <message>
        <source>Other Cards</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Assorted (Energy, Japanese, etc)</source>
        <translation>Verschiedenes (Energie, Japanisch usw.)</translation>
    </message>
    <message>
        <source>Full Zelviro</source>
        <translation>Alle Karten</translation>
    </message>
    <message>
        <source>Show All Pokemon Cards</source>
        <translation>Alle Pokémon-Karten zeigen</translation>
    </message>
</context>
<context>
    <name>StoredCountNotice</name>
    <message>
        <source>The card &quot;%1&quot; holds the count &quot;%2&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>Die Karte „%1“ hat im Katalog die Anzahl „%2“. Das Feld bleibt leer; die gespeicherte Anzahl bleibt, bis du sie änderst.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; (set %2, number %3) holds the count &quot;%4&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>Die Karte „%1“ (Set %2, Nummer %3) hat im Katalog die Anzahl „%4“. Das Feld bleibt leer; die gespeicherte Anzahl bleibt, bis du sie änderst.</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>The help file %1 was not found in the folder %2.</source>
        <translation>Die Hilfedatei %1 wurde im Ordner %2 nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: the viewer for text files (%2) could not be started.</source>
        <translation>Die Hilfedatei %1 kann nicht angezeigt werden: Das Anzeigeprogramm für Textdateien (%2) ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>The viewer for text files (%2) could not show the help file %1.</source>
        <translation>Das Anzeigeprogramm für Textdateien (%2) konnte die Hilfedatei %1 nicht anzeigen.</translation>
    </message>
</context>
<context>
    <name>UnsavedChange</name>
    <message>
        <source>a card no longer in the catalogue</source>
        <translation>einer Karte, die nicht mehr im Katalog ist</translation>
    </message>
    <message>
        <source>the card &quot;%1&quot;</source>
        <translation>der Karte „%1“</translation>
    </message>
    <message>
        <source>Your change to %1 could not be saved:
%2

%3</source>
        <translation>Deine Änderung an %1 konnte nicht gespeichert werden:
%2

%3</translation>
    </message>
    <message>
        <source>It stays on screen and is saved when you leave the card.</source>
        <translation>Sie bleibt auf dem Bildschirm und wird gespeichert, wenn du die Karte verlässt.</translation>
    </message>
    <message>
        <source>Try again, discard the change, or cancel to keep the window open?</source>
        <translation>Erneut versuchen, die Änderung verwerfen oder abbrechen und das Fenster offen lassen?</translation>
    </message>
    <message>
        <source>zelviro: ending on %1: your change to %2 could not be saved and is lost: %3</source>
        <translation>zelviro: Ende durch %1: Deine Änderung an %2 konnte nicht gespeichert werden und ist verloren: %3</translation>
    </message>
    <message>
        <source>The card you went to</source>
        <translation>Die Karte, zu der du wolltest,</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation>Die Karte „%1“</translation>
    </message>
    <message>
        <source>The card shown before stays on screen.</source>
        <translation>Die vorher gezeigte Karte bleibt auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; stays on screen.</source>
        <translation>Die Karte „%1“ bleibt auf dem Bildschirm.</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2

%3 Try again in a moment.</source>
        <translation>%1 konnte nicht gelesen werden:
%2

%3 Versuch es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>First card</source>
        <translation>Erste Karte</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Vorige Karte</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Nächste Karte</translation>
    </message>
    <message>
        <source>Last card</source>
        <translation>Letzte Karte</translation>
    </message>
</context>
<context>
    <name>about::frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>About Zelviro TCG</source>
        <translation>Über Zelviro TCG</translation>
    </message>
    <message>
        <source>Zelviro TCG icon</source>
        <translation>Symbol von Zelviro TCG</translation>
    </message>
    <message>
        <source>We Caught &apos;em All - Now you can too!</source>
        <translation>Wir haben sie alle – jetzt du auch!</translation>
    </message>
    <message>
        <source>Copyright © the Zelviro TCG authors</source>
        <translation>Copyright © die Autoren von Zelviro TCG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Zelviro TCG is neither endorsed nor authorised by the holders of the rights in the Pokémon trading card game.</source>
        <translation>Zelviro TCG wird von den Inhabern der Rechte am Pokémon-Sammelkartenspiel weder unterstützt noch autorisiert.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo …</translation>
    </message>
    <message>
        <source>Starts the system-information tool</source>
        <translation>Startet das Programm für Systeminformationen</translation>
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
        <translation>Keine Karten</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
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
        <translation>angehakt</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nicht angehakt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Hab ich?</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Wie viele?</translation>
    </message>
    <message>
        <source>%1 is now %2 in the catalogue; your change makes it %3</source>
        <translation>%1 ist im Katalog jetzt %2; deine Änderung macht daraus %3</translation>
    </message>
    <message>
        <source>Another program has changed the card &quot;%1&quot; since it was shown:

%2.

Save your change anyway? Yes saves it over the other program&apos;s; No keeps what is stored and drops your change.</source>
        <translation>Ein anderes Programm hat die Karte „%1“ geändert, seit sie gezeigt wurde:

%2.

Deine Änderung trotzdem speichern? Ja speichert sie über die des anderen Programms; Nein behält, was gespeichert ist, und verwirft deine Änderung.</translation>
    </message>
    <message>
        <source>the catalogue is not open</source>
        <translation>der Katalog ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionMenu</name>
    <message>
        <source>&amp;Collection</source>
        <translation>&amp;Sammlung</translation>
    </message>
    <message>
        <source>&amp;Find Card…</source>
        <translation>Karte &amp;suchen …</translation>
    </message>
    <message>
        <source>Show &amp;All Cards</source>
        <translation>&amp;Alle Karten zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Caught Cards</source>
        <translation>&amp;Gefangene Karten zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Missing Cards</source>
        <translation>&amp;Fehlende Karten zeigen</translation>
    </message>
    <message>
        <source>Collection &amp;Report…</source>
        <translation>Sammlungs&amp;übersicht …</translation>
    </message>
    <message>
        <source>&amp;Export to CSV…</source>
        <translation>Als CSV &amp;exportieren …</translation>
    </message>
    <message>
        <source>&amp;Import from CSV…</source>
        <translation>Aus CSV &amp;importieren …</translation>
    </message>
    <message>
        <source>The card %1 is not among the cards shown now.</source>
        <translation>Die Karte %1 ist nicht unter den jetzt gezeigten Karten.</translation>
    </message>
    <message>
        <source>Export Co&amp;pies to CSV…</source>
        <translation>E&amp;xemplare als CSV exportieren …</translation>
    </message>
    <message>
        <source>Import Copie&amp;s from CSV…</source>
        <translation>Exem&amp;plare aus CSV importieren …</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionTools</name>
    <message>
        <source>Importing %1…</source>
        <translation>%1 wird importiert …</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen …</translation>
    </message>
    <message>
        <source>Writing the collection report…</source>
        <translation>Die Sammlungsübersicht wird geschrieben …</translation>
    </message>
    <message>
        <source>The collection report could not be written:
%1</source>
        <translation>Die Sammlungsübersicht konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read.</source>
        <translation>Die Sammlungsübersicht %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Zelviro collection.csv</source>
        <translation>Zelviro-Sammlung.csv</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>%1 wird geschrieben …</translation>
    </message>
    <message>
        <source>The export was cancelled: no file was written.</source>
        <translation>Der Export wurde abgebrochen: Keine Datei wurde geschrieben.</translation>
    </message>
    <message>
        <source>The cards could not be exported to %1:
%2</source>
        <translation>Die Karten konnten nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>The catalogue is read-only: nothing can be imported into it.</source>
        <translation>Der Katalog ist schreibgeschützt: Nichts kann in ihn importiert werden.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Aus CSV importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported:
%2

Nothing was changed.</source>
        <translation>Die Datei %1 kann nicht importiert werden:
%2

Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Write these changes to the catalogue?</source>
        <translation>Diese Änderungen in den Katalog schreiben?</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was changed.</source>
        <translation>Der Import wurde abgebrochen: Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported:
%2

Nothing was changed.</source>
        <translation>Die Datei %1 konnte nicht importiert werden:
%2

Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The file %1 has 1 row of cards.</source>
        <translation>Die Datei %1 hat 1 Kartenzeile.</translation>
    </message>
    <message>
        <source>The file %1 has %2 rows of cards.</source>
        <translation>Die Datei %1 hat %2 Kartenzeilen.</translation>
    </message>
    <message>
        <source>It changes 1 card.</source>
        <translation>Sie ändert 1 Karte.</translation>
    </message>
    <message>
        <source>It changes %1 cards.</source>
        <translation>Sie ändert %1 Karten.</translation>
    </message>
    <message>
        <source>1 row says what its card holds already.</source>
        <translation>1 Zeile sagt, was ihre Karte schon hat.</translation>
    </message>
    <message>
        <source>%1 rows say what their cards hold already.</source>
        <translation>%1 Zeilen sagen, was ihre Karten schon haben.</translation>
    </message>
    <message>
        <source>1 row is left out:</source>
        <translation>1 Zeile wird ausgelassen:</translation>
    </message>
    <message>
        <source>%1 rows are left out:</source>
        <translation>%1 Zeilen werden ausgelassen:</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source>1 card written to %1.</source>
        <translation>1 Karte nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>%1 cards written to %2.</source>
        <translation>%1 Karten nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>1 card changed.</source>
        <translation>1 Karte geändert.</translation>
    </message>
    <message>
        <source>%1 cards changed.</source>
        <translation>%1 Karten geändert.</translation>
    </message>
    <message>
        <source>1 row is refused:</source>
        <translation>1 Zeile wird abgelehnt:</translation>
    </message>
    <message>
        <source>%1 rows are refused:</source>
        <translation>%1 Zeilen werden abgelehnt:</translation>
    </message>
    <message>
        <source>The file %1 holds 1 copy.</source>
        <translation>Die Datei %1 enthält 1 Exemplar.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of 1 card.</source>
        <translation>Die Datei %1 enthält %2 Exemplare von 1 Karte.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of %3 cards.</source>
        <translation>Die Datei %1 enthält %2 Exemplare von %3 Karten.</translation>
    </message>
    <message>
        <source>The catalogue has no table of copies yet: it gains one beside the card table, which stays as it is.</source>
        <translation>Der Katalog hat noch keine Tabelle der Exemplare: Er bekommt eine neben der Kartentabelle, die bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>No copies are recorded of these cards yet.</source>
        <translation>Von diesen Karten sind noch keine Exemplare erfasst.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the 1 copy recorded of these cards now.</source>
        <translation>Die Exemplare der Datei ersetzen das 1 Exemplar, das von diesen Karten jetzt erfasst ist.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the %1 copies recorded of these cards now.</source>
        <translation>Die Exemplare der Datei ersetzen die %1 Exemplare, die von diesen Karten jetzt erfasst sind.</translation>
    </message>
    <message>
        <source>The copies of other cards stay as they are.</source>
        <translation>Die Exemplare anderer Karten bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Zelviro copies.csv</source>
        <translation>Zelviro-Exemplare.csv</translation>
    </message>
    <message>
        <source>Export Copies to CSV</source>
        <translation>Exemplare als CSV exportieren</translation>
    </message>
    <message>
        <source>The copies could not be exported to %1:
%2</source>
        <translation>Die Exemplare konnten nicht nach %1 exportiert werden:
%2</translation>
    </message>
    <message>
        <source>1 copy written to %1.</source>
        <translation>1 Exemplar nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>%1 copies written to %2.</source>
        <translation>%1 Exemplare nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out.</source>
        <translation>1 Exemplar einer Karte, die nicht mehr im Katalog ist, wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 copies of cards no longer in the catalogue were left out.</source>
        <translation>%1 Exemplare von Karten, die nicht mehr im Katalog sind, wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Import Copies from CSV</source>
        <translation>Exemplare aus CSV importieren</translation>
    </message>
    <message>
        <source>The file %1 holds no copies.</source>
        <translation>Die Datei %1 enthält keine Exemplare.</translation>
    </message>
    <message>
        <source>Record these copies in the catalogue?</source>
        <translation>Diese Exemplare im Katalog erfassen?</translation>
    </message>
    <message>
        <source>1 copy recorded.</source>
        <translation>1 Exemplar erfasst.</translation>
    </message>
    <message>
        <source>%1 copies recorded.</source>
        <translation>%1 Exemplare erfasst.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesDialog</name>
    <message>
        <source>Copies of %1</source>
        <translation>Exemplare von %1</translation>
    </message>
    <message>
        <source>Cop&amp;ies recorded:</source>
        <translation>Erfasste E&amp;xemplare:</translation>
    </message>
    <message>
        <source>Copies recorded</source>
        <translation>Erfasste Exemplare</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Acquired</source>
        <translation>Erworben</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen …</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>Ä&amp;ndern …</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Entfernen …</translation>
    </message>
    <message>
        <source>The catalogue cannot be written: its copies are shown here, but none can be added, changed or removed.</source>
        <translation>Der Katalog kann nicht geschrieben werden: Seine Exemplare werden hier gezeigt, aber keines kann hinzugefügt, geändert oder entfernt werden.</translation>
    </message>
    <message>
        <source>No catalogue is open.</source>
        <translation>Kein Katalog ist geöffnet.</translation>
    </message>
    <message>
        <source>The copies could not be read.</source>
        <translation>Die Exemplare konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No copy of this card is recorded.</source>
        <translation>Von dieser Karte ist kein Exemplar erfasst.</translation>
    </message>
    <message>
        <source>1 copy of this card is recorded.</source>
        <translation>1 Exemplar dieser Karte ist erfasst.</translation>
    </message>
    <message>
        <source>%L1 copies of this card are recorded.</source>
        <translation>%L1 Exemplare dieser Karte sind erfasst.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; is empty.</source>
        <translation>Erfasste Exemplare: %L1. „Wie viele?“ ist leer.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; says %2.</source>
        <translation>Erfasste Exemplare: %L1. „Wie viele?“ zeigt %2.</translation>
    </message>
    <message>
        <source>Tick &quot;Caught it?&quot; in the window to set &quot;How Many?&quot;.</source>
        <translation>Hake „Hab ich?“ im Fenster an, um „Wie viele?“ zu setzen.</translation>
    </message>
    <message>
        <source>&amp;Set &quot;How Many?&quot; to %1</source>
        <translation>„Wie viele?“ auf %1 &amp;setzen</translation>
    </message>
    <message>
        <source>This is the first copy recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot;. To keep it, the catalogue gains a table of copies beside its cards; the cards stay as they are, and earlier versions of the program still open the catalogue.

Add the table of copies to the catalogue?</source>
        <translation>Dies ist das erste Exemplar, das im Katalog „%1“ im Ordner „%2“ erfasst wird. Um es zu behalten, bekommt der Katalog neben seinen Karten eine Tabelle der Exemplare; die Karten bleiben, wie sie sind, und frühere Versionen des Programms öffnen den Katalog weiterhin.

Soll der Katalog die Tabelle der Exemplare bekommen?</translation>
    </message>
    <message>
        <source>The copy could not be saved:
%1</source>
        <translation>Das Exemplar konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Remove this copy (%1) from the copies of %2?</source>
        <translation>Dieses Exemplar (%1) aus den Exemplaren von %2 entfernen?</translation>
    </message>
    <message>
        <source>The copy could not be removed:
%1</source>
        <translation>Das Exemplar konnte nicht entfernt werden:
%1</translation>
    </message>
    <message>
        <source>&quot;How Many?&quot; now says %1; it is saved when you leave the card.</source>
        <translation>„Wie viele?“ zeigt jetzt %1; gespeichert wird es, wenn du die Karte verlässt.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesTool</name>
    <message>
        <source>C&amp;opies of This Card…</source>
        <translation>Exemplare dieser &amp;Karte …</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopyEditor</name>
    <message>
        <source>Add a Copy of %1</source>
        <translation>Exemplar von %1 hinzufügen</translation>
    </message>
    <message>
        <source>Change a Copy of %1</source>
        <translation>Exemplar von %1 ändern</translation>
    </message>
    <message>
        <source>PSA, BGS, CGC…</source>
        <translation>PSA, BGS, CGC …</translation>
    </message>
    <message>
        <source>9, 9.5, 10…</source>
        <translation>9; 9,5; 10 …</translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation>zum Beispiel %1</translation>
    </message>
    <message>
        <source>&amp;Edition:</source>
        <translation>&amp;Edition:</translation>
    </message>
    <message>
        <source>C&amp;ondition:</source>
        <translation>Zu&amp;stand:</translation>
    </message>
    <message>
        <source>&amp;Grading company:</source>
        <translation>&amp;Bewertungsfirma:</translation>
    </message>
    <message>
        <source>G&amp;rade:</source>
        <translation>N&amp;ote:</translation>
    </message>
    <message>
        <source>Ac&amp;quired on:</source>
        <translation>E&amp;rworben am:</translation>
    </message>
    <message>
        <source>&amp;Paid:</source>
        <translation>Be&amp;zahlt:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>No&amp;tiz:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Write it as %2.</source>
        <translation>„%1“ ist kein Datum. Schreibe es so: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of zero or more. Write it as %2, with at most four decimals.</source>
        <translation>„%1“ ist kein Betrag von null oder mehr. Schreibe ihn so: %2, mit höchstens vier Nachkommastellen.</translation>
    </message>
</context>
<context>
    <name>browser::collection::FindCardBox</name>
    <message>
        <source>Find Card</source>
        <translation>Karte suchen</translation>
    </message>
    <message>
        <source>&amp;Name, or a part of it:</source>
        <translation>&amp;Name oder ein Teil davon:</translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation>Gesuchter Name</translation>
    </message>
    <message>
        <source>Pikachu, char, poké…</source>
        <translation>Pikachu, glu, poké …</translation>
    </message>
    <message>
        <source>In the &amp;whole catalogue</source>
        <translation>Im &amp;ganzen Katalog</translation>
    </message>
    <message>
        <source>Find among all cards, not only those the window shows; going to a card then shows Full Zelviro</source>
        <translation>Unter allen Karten suchen, nicht nur unter denen, die das Fenster zeigt; der Sprung zu einer Karte zeigt dann „Alle Karten“</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Gefundene Karten</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Stand der Suche</translation>
    </message>
    <message>
        <source>%1 — %2 %3</source>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>The names cannot be read: %1</source>
        <translation>Die Namen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Type a name, or a part of it.</source>
        <translation>Gib einen Namen oder einen Teil davon ein.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>No card&apos;s name holds this.</source>
        <translation>Kein Kartenname enthält das.</translation>
    </message>
    <message>
        <source>No card shown holds this in its name; try the whole catalogue.</source>
        <translation>Keine gezeigte Karte enthält das im Namen; versuch es im ganzen Katalog.</translation>
    </message>
    <message>
        <source>%1 of %2 cards listed: type more of the name.</source>
        <translation>%1 von %2 Karten aufgelistet: Gib mehr vom Namen ein.</translation>
    </message>
    <message>
        <source>%1 found so far…</source>
        <translation>bisher %1 gefunden …</translation>
    </message>
    <message>
        <source>1 card found.</source>
        <translation>1 Karte gefunden.</translation>
    </message>
    <message>
        <source>%1 cards found.</source>
        <translation>%1 Karten gefunden.</translation>
    </message>
</context>
<context>
    <name>browser::collection::ReportWindow</name>
    <message>
        <source>Collection Report</source>
        <translation>Sammlungsübersicht</translation>
    </message>
    <message>
        <source>Collection report</source>
        <translation>Sammlungsübersicht</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>the journal could not be played back</source>
        <translation>das Journal ließ sich nicht nachspielen</translation>
    </message>
    <message>
        <source>it names another file (a super-journal) that it would have deleted</source>
        <translation>es nennt eine andere Datei (ein Super-Journal), die es gelöscht hätte</translation>
    </message>
    <message>
        <source>the catalogue cannot be read to try the journal on a copy</source>
        <translation>der Katalog kann nicht gelesen werden, um das Journal an einer Kopie zu erproben</translation>
    </message>
</context>
<context>
    <name>catalogue::CardTableScreening</name>
    <message>
        <source>its card table (%1) is a view, which keeps nothing written to it</source>
        <translation>seine Kartentabelle (%1) ist eine Sicht, die nichts behält, was in sie geschrieben wird</translation>
    </message>
    <message>
        <source>its card table (%1) is a virtual table (module %2), which need not store what is written to it</source>
        <translation>seine Kartentabelle (%1) ist eine virtuelle Tabelle (Modul %2), die nicht speichern muss, was in sie geschrieben wird</translation>
    </message>
</context>
<context>
    <name>catalogue::CatalogueDatabase</name>
    <message>
        <source>another program changed the card since it was shown</source>
        <translation>ein anderes Programm hat die Karte geändert, seit sie gezeigt wurde</translation>
    </message>
    <message>
        <source>the name of its journal (&quot;%1&quot;) is taken by a link to a file that is not there, so no change can be saved</source>
        <translation>der Name seines Journals („%1“) ist von einem Verweis auf eine Datei belegt, die es nicht gibt, darum kann keine Änderung gespeichert werden</translation>
    </message>
    <message>
        <source>its write-ahead log (&quot;%1&quot;) cannot be folded into it (%2), so a change saved now would be kept in the log only, which a copy of the catalogue file alone lacks; the log and its index stay beside the catalogue as they are</source>
        <translation>sein Write-Ahead-Log („%1“) lässt sich nicht einarbeiten (%2), darum stünde eine jetzt gespeicherte Änderung nur im Log, das einer Kopie der Katalogdatei allein fehlt; das Log und sein Index bleiben, wie sie sind, neben dem Katalog</translation>
    </message>
    <message>
        <source>the catalogue file was replaced or removed while the program had it open; close the program and start it again to open the file that is there now</source>
        <translation>die Katalogdatei wurde ersetzt oder entfernt, während das Programm sie geöffnet hatte; schließe das Programm und starte es erneut, um die Datei zu öffnen, die jetzt dort ist</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyEditions</name>
    <message>
        <source>1st Edition</source>
        <translation>1. Edition</translation>
    </message>
    <message>
        <source>Shadowless</source>
        <translation>Ohne Schatten</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimitiert</translation>
    </message>
    <message>
        <source>4th Print (UK 2000)</source>
        <translation>4. Druck (UK 2000)</translation>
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
        <translation>Leicht bespielt</translation>
    </message>
    <message>
        <source>Moderately Played</source>
        <translation>Mäßig bespielt</translation>
    </message>
    <message>
        <source>Heavily Played</source>
        <translation>Stark bespielt</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>The edition of the copy is missing.</source>
        <translation>Die Edition des Exemplars fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edition of the set %2.</source>
        <translation>„%1“ ist keine Edition des Sets %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a condition this program knows.</source>
        <translation>„%1“ ist kein Zustand, den dieses Programm kennt.</translation>
    </message>
    <message>
        <source>A grade needs both the grading company and the grade.</source>
        <translation>Eine Bewertung braucht die Bewertungsfirma und die Note.</translation>
    </message>
    <message>
        <source>The amount paid is not a number of zero or more.</source>
        <translation>Der bezahlte Betrag ist keine Zahl von null oder mehr.</translation>
    </message>
    <message>
        <source>A text of the copy is longer than %1 characters.</source>
        <translation>Ein Text des Exemplars ist länger als %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyTable</name>
    <message>
        <source>its table of copies (%1) is a view</source>
        <translation>seine Tabelle der Exemplare (%1) ist eine Sicht</translation>
    </message>
    <message>
        <source>its table of copies has the trigger %1</source>
        <translation>seine Tabelle der Exemplare hat den Trigger %1</translation>
    </message>
    <message>
        <source>its table of copies (%1) is a virtual table</source>
        <translation>seine Tabelle der Exemplare (%1) ist eine virtuelle Tabelle</translation>
    </message>
    <message>
        <source>its table of copies (%1) is not the one this program makes (its columns, constraints or conflict rules differ)</source>
        <translation>seine Tabelle der Exemplare (%1) ist nicht die, die dieses Programm anlegt (ihre Spalten, Bedingungen oder Konfliktregeln weichen ab)</translation>
    </message>
    <message>
        <source>its table of copies has the index %1, which this program does not make</source>
        <translation>seine Tabelle der Exemplare hat den Index %1, den dieses Programm nicht anlegt</translation>
    </message>
    <message>
        <source>its table of copies has a schema entry of the kind %1</source>
        <translation>seine Tabelle der Exemplare hat einen Schemaeintrag der Art %1</translation>
    </message>
    <message>
        <source>its table of copies cannot be read (%1)</source>
        <translation>seine Tabelle der Exemplare kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it has an index of a table of copies that is not there</source>
        <translation>es hat einen Index einer Tabelle der Exemplare, die es nicht gibt</translation>
    </message>
    <message>
        <source>its table of copies lacks the index this program makes with it</source>
        <translation>seiner Tabelle der Exemplare fehlt der Index, den dieses Programm mit ihr anlegt</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>„%1 --help“ gibt weitere Auskunft.
</translation>
    </message>
</context>
<context>
    <name>frmZelviro</name>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is read-only: changes cannot be saved.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation>Der Katalog „%1“ im Ordner „%2“ ist schreibgeschützt: Änderungen können nicht gespeichert werden.

Du kannst die Karten ansehen; die Felder „Hab ich?“ und „Wie viele?“ bleiben gesperrt.</translation>
    </message>
    <message>
        <source>The selection &quot;%1&quot; could not be made:
%2

The cards shown before stay.</source>
        <translation>Die Auswahl „%1“ war nicht möglich:
%2

Die bisher gezeigten Karten bleiben.</translation>
    </message>
    <message>
        <source>Zelviro TCG</source>
        <translation>Zelviro TCG</translation>
    </message>
    <message>
        <source>Scroll through Selected Zelviro</source>
        <translation>Durch die Auswahl blättern</translation>
    </message>
    <message>
        <source>Choose a Pokemon</source>
        <translation>Pokémon auswählen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Caught Recordset</source>
        <translation>Gefangene Karten</translation>
    </message>
    <message>
        <source>© 2026 the Zelviro TCG developers</source>
        <translation>© 2026 die Entwickler von Zelviro TCG</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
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
        <source>&amp;Help Contents</source>
        <translation>&amp;Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Enter Number of Cards you have</source>
        <translation>Gib ein, wie viele dieser Karten du hast</translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation>Pokémon-Info</translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation>Karten-Info</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be written: %3.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation>Der Katalog „%1“ im Ordner „%2“ kann nicht beschrieben werden: %3.

Du kannst die Karten ansehen; die Felder „Hab ich?“ und „Wie viele?“ bleiben gesperrt.</translation>
    </message>
    <message>
        <source>The copies recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be used: %3.

You can browse and save the cards as ever; the copies are left as they are.</source>
        <translation>Die im Katalog „%1“ im Ordner „%2“ erfassten Exemplare können nicht verwendet werden: %3.

Du kannst die Karten wie immer ansehen und speichern; die Exemplare bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>The picture is not shown: it refers to other files.</source>
        <translation>Das Bild wird nicht gezeigt: Es verweist auf andere Dateien.</translation>
    </message>
    <message>
        <source>The picture is not shown: it took too long to read.</source>
        <translation>Das Bild wird nicht gezeigt: Es zu lesen dauerte zu lange.</translation>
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
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>zelviro</name>
    <message>
        <source>option &apos;%1&apos; takes one value and no other argument</source>
        <translation>Option „%1“ nimmt einen Wert und kein weiteres Argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>
zelviro [OPTION...] FOLDER opens the catalogue Zelviro2.mdb of FOLDER instead, as if
the program were started there: the help file and the card pictures are FOLDER&apos;s too.
</source>
        <translation>
zelviro [OPTION...] ORDNER öffnet stattdessen den Katalog Zelviro2.mdb in
ORDNER, als wäre das Programm dort gestartet: Auch die Hilfedatei und die
Kartenbilder sind die von ORDNER.
</translation>
    </message>
    <message>
        <source>takes one folder at most</source>
        <translation>nimmt höchstens einen Ordner an</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file: give the folder that holds the catalogue (it is always the folder&apos;s Zelviro2.mdb)</source>
        <translation>„%1“ ist eine Datei: Gib den Ordner an, der den Katalog enthält (es ist immer die Zelviro2.mdb des Ordners)</translation>
    </message>
    <message>
        <source>there is no folder &apos;%1&apos;</source>
        <translation>es gibt keinen Ordner „%1“</translation>
    </message>
    <message>
        <source>zelviro: cannot enter the folder %1
</source>
        <translation>zelviro: Der Ordner %1 lässt sich nicht betreten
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
        <translation>Aufruf: zelviro [--help] [--version]
        zelviro --ask-make-catalogue ORDNER | --launcher-message TEXT
        zelviro --launcher-report DATEI

Öffnet das Fenster von Zelviro TCG mit dem Katalog Zelviro2.mdb des
Arbeitsverzeichnisses. zelviro-launcher startet es im eigenen Ordner des
Sammlers, $XDG_DATA_HOME/zelviro (~/.local/share/zelviro, wenn XDG_DATA_HOME
nicht gesetzt ist).

  --help     diesen Text zeigen
  --version  die Version zeigen
  --ask-make-catalogue ORDNER
             für zelviro-launcher: fragen, ob der Beispielkatalog in ORDNER
             angelegt werden soll; Exit-Status 0 ja, 1 nein
  --launcher-message TEXT
             für zelviro-launcher: TEXT in einem Meldungsfenster zeigen
  --launcher-report DATEI
             für zelviro-launcher: die Sammlungsübersicht DATEI im Browser des
             Desktops zeigen, sonst in einem eigenen Fenster des Programms

Qts eigene Optionen (-platform, -style, -session, ...) werden ebenfalls
angenommen.

SIGTERM, SIGINT und SIGHUP schließen das Fenster wie sein Schließfeld und
speichern vorher die Änderung auf dem Bildschirm; eine Änderung, die sich dann
nicht speichern lässt, wird auf der Standardfehlerausgabe gemeldet.

Exit-Status: 0, wenn das Fenster geschlossen wird, 1, wenn sich der Katalog
nicht öffnen lässt, 2 falsche Argumente, 3 durch ein Signal beendet, mit einer
Änderung, die nicht gespeichert werden konnte.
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
        <translation>Aufruf: zelviro-import [OPTIONEN] [--] ALT.mdb NEU.sqlite
Wandelt jede Tabelle einer Microsoft-Access-Datei (Jet 3, Jet 4 oder ACE) in
eine neue SQLite-Datei um. Die Access-Datei wird nur gelesen. NEU.sqlite
erscheint erst, wenn sie vollständig und geprüft ist. Die Access-Datei wird in
einem Kindprozess gelesen, der an eine Speicher- und eine Rechenzeitgrenze nach
der Dateigröße gebunden ist (256 MiB + 8 x Größe; 5 s + 1 s je MiB); eine Datei,
die das Leseprogramm abstürzen, hängen oder überlaufen lässt, wird als
beschädigt gemeldet.

  --force               eine vorhandene NEU.sqlite ersetzen
  --progress            jede Tabelle nennen, während sie gelesen wird
  --verbose             die eigenen Warnungen des Access-Lesers auf stderr
                        durchlassen
  --time-limit SECONDS  nach so vielen Sekunden insgesamt anhalten (Exit-Status
                        3)
  --parent-pid PID      enden, wenn der Prozess PID endet, der diesen gestartet
                        hat
  --help                diesen Text zeigen
  --version             die Version zeigen

Exit-Status: 0 umgewandelt, 1 nicht umgewandelt (der Grund auf stderr), 2
Aufruffehler, 3 Zeitgrenze.
</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id</source>
        <translation>--parent-pid braucht eine Prozessnummer</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id, not &quot;%1&quot;</source>
        <translation>--parent-pid braucht eine Prozessnummer, nicht „%1“</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds</source>
        <translation>--time-limit braucht eine Anzahl Sekunden</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds from 1 to 86400, not &quot;%1&quot;</source>
        <translation>--time-limit braucht eine Anzahl Sekunden von 1 bis 86400, nicht „%1“</translation>
    </message>
    <message>
        <source>give the Access file and the new file</source>
        <translation>gib die Access-Datei und die neue Datei an</translation>
    </message>
    <message>
        <source>too many file names</source>
        <translation>zu viele Dateinamen</translation>
    </message>
    <message>
        <source>zelviro-import: the program that started the conversion has ended
</source>
        <translation>zelviro-import: Das Programm, das die Umwandlung gestartet hat, ist beendet
</translation>
    </message>
    <message>
        <source>Converted &quot;%1&quot; (%2) to &quot;%3&quot;: %L4 tables, %L5 rows.
</source>
        <translation>„%1“ (%2) in „%3“ umgewandelt: %L4 Tabellen, %L5 Zeilen.
</translation>
    </message>
    <message>
        <source>  table &quot;%1&quot;: %L2 rows, %L3 indexes
</source>
        <translation>  Tabelle „%1“: %L2 Zeilen, %L3 Indizes
</translation>
    </message>
    <message>
        <source>  note: %1
</source>
        <translation>  Hinweis: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
</context>
<context>
    <name>zelviro-launcher</name>
    <message>
        <source>usage: zelviro-launcher [--report | --help | --version]</source>
        <translation>Aufruf: zelviro-launcher [--report | --help | --version]</translation>
    </message>
    <message>
        <source>There is no Zelviro TCG catalogue in %1 yet.

Make the sample catalogue there? It holds the 228 cards of the Base, Jungle and Fossil sets, with a drawn picture for every card.</source>
        <translation>In %1 gibt es noch keinen Katalog von Zelviro TCG.

Dort den Beispielkatalog anlegen? Er enthält die 228 Karten der Sets Basis, Dschungel und Fossil, mit einem gezeichneten Bild für jede Karte.</translation>
    </message>
    <message>
        <source>There is no Zelviro TCG catalogue in %1 yet, and no way to ask whether to make the sample catalogue there (no question box could be shown, and there is no terminal): nothing was made. Run zelviro-launcher in a terminal to be asked, or zelviro-make-catalogue to make it.</source>
        <translation>In %1 gibt es noch keinen Katalog von Zelviro TCG, und keine Möglichkeit zu fragen, ob dort der Beispielkatalog angelegt werden soll (kein Fragefenster ließ sich zeigen, und es gibt kein Terminal): Nichts wurde angelegt. Starte zelviro-launcher in einem Terminal, um gefragt zu werden, oder zelviro-make-catalogue, um ihn anzulegen.</translation>
    </message>
    <message>
        <source>The sample catalogue could not be made in %1:</source>
        <translation>Der Beispielkatalog konnte in %1 nicht angelegt werden:</translation>
    </message>
    <message>
        <source>Cannot open the folder %1.</source>
        <translation>Der Ordner %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The collection report could not be written:</source>
        <translation>Die Sammlungsübersicht konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[j/N]</translation>
    </message>
    <message>
        <source>yY</source>
        <translation>jJyY</translation>
    </message>
    <message>
        <source>Try &apos;zelviro-launcher --help&apos; for more information.</source>
        <translation>„zelviro-launcher --help“ gibt weitere Auskunft.</translation>
    </message>
    <message>
        <source>one option at most</source>
        <translation>höchstens eine Option</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>takes no file name: it runs the program in %1</source>
        <translation>nimmt keinen Dateinamen an: Es startet das Programm in %1</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser could be started (xdg-open is not installed).</source>
        <translation>Die Sammlungsübersicht liegt in %1, aber kein Browser ließ sich starten (xdg-open ist nicht installiert).</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser showed it (xdg-open ended with status %2: no browser is set, or it could not be started).</source>
        <translation>Die Sammlungsübersicht liegt in %1, aber kein Browser hat sie gezeigt (xdg-open endete mit Status %2: Kein Browser ist eingestellt, oder er ließ sich nicht starten).</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read, and no browser showed it.</source>
        <translation>Die Sammlungsübersicht %1 lässt sich nicht lesen, und kein Browser hat sie gezeigt.</translation>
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
        <translation>Startet Zelviro TCG im Katalogordner des Sammlers,
%1
und bietet an, dort den Beispielkatalog anzulegen, wenn noch keiner da ist.

  --report   die Sammlungsübersicht dieses Katalogs schreiben, report.html im
             selben Ordner, und sie im Browser des Desktops öffnen
             (in einem Fenster des Programms, wenn kein Browser antwortet)
  --help     diesen Text zeigen
  --version  die Version zeigen

Exit-Status: 0 fertig (oder kein Katalog gewünscht), 1 fehlgeschlagen (oder
keine Möglichkeit zu fragen, ob er angelegt werden soll: kein Display und kein
Terminal), 2 falsche Argumente.</translation>
    </message>
</context>
<context>
    <name>zelviro-make-catalogue</name>
    <message>
        <source>--large needs a whole number of cards from 1 to %1, not &quot;%2&quot;</source>
        <translation>--large braucht eine ganze Zahl von Karten von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--large is given twice</source>
        <translation>--large ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--rows is given twice</source>
        <translation>--rows ist zweimal angegeben</translation>
    </message>
    <message>
        <source>--rows needs the name of a CSV file</source>
        <translation>--rows braucht den Namen einer CSV-Datei</translation>
    </message>
    <message>
        <source>no FOLDER given</source>
        <translation>kein ORDNER angegeben</translation>
    </message>
    <message>
        <source>one FOLDER expected, %1 given: &quot;%2&quot;</source>
        <translation>ein ORDNER erwartet, %1 angegeben: „%2“</translation>
    </message>
    <message>
        <source>the FOLDER name is empty</source>
        <translation>der Name des ORDNERS ist leer</translation>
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
        <translation>Aufruf: zelviro-make-catalogue [--replace] [--large [N]] [--rows DATEI.csv]
                              ORDNER

Legt in ORDNER (wird angelegt, wenn er fehlt) einen Beispielkatalog an:
Zelviro2.mdb mit den Karten der Sets Basis, Dschungel und Fossil, ein
gezeichnetes Bild für jede Karte unter pictures/ und den Hilfetext
zelvirotcg.txt.

  --replace         eine vorhandene Zelviro2.mdb ersetzen; ohne diese Option
                    bleibt ein vorhandener Katalog, wie er ist, und in ORDNER
                    ändert sich nichts
  --large [N]       N Karten anlegen (vorgegeben %1): die Zeilen der Reihe
                    nach wiederholt, die Namen späterer Kopien nummeriert
                    („Alakazam&#xa0;2“, ...); auch --large=N geschrieben
  --rows DATEI.csv  die Kartenzeilen aus DATEI.csv statt der eingebauten nehmen
  --help            diesen Text zeigen
  --version         die Version des Programms zeigen

Exit-Status: 0 angelegt, 1 nicht angelegt (ein vorhandener Katalog, eine falsche
Zeile, ein Schreibfehler), 2 falsche Argumente.
</translation>
    </message>
    <message>
        <source>C_COUNT &quot;%1&quot; is not a whole number</source>
        <translation>C_COUNT „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is not a whole number</source>
        <translation>Caught „%1“ ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; is not a path inside the catalogue folder</source>
        <translation>Z_PICTURE „%1“ ist kein Pfad im Katalogordner</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; would overwrite the catalogue or the help file</source>
        <translation>Z_PICTURE „%1“ würde den Katalog oder die Hilfedatei überschreiben</translation>
    </message>
    <message>
        <source>the rows file is empty</source>
        <translation>die Zeilendatei ist leer</translation>
    </message>
    <message>
        <source>the rows are not text (they hold NUL bytes)</source>
        <translation>die Zeilen sind kein Text (sie enthalten NUL-Bytes)</translation>
    </message>
    <message>
        <source>the rows are not UTF-8 text</source>
        <translation>die Zeilen sind kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the rows are not valid CSV after record %1: %2</source>
        <translation>die Zeilen sind nach Datensatz %1 kein gültiges CSV: %2</translation>
    </message>
    <message>
        <source>the rows cannot be read: %1</source>
        <translation>die Zeilen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the header names an unknown column &quot;%1&quot;</source>
        <translation>die Kopfzeile nennt eine unbekannte Spalte „%1“</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>die Kopfzeile nennt die Spalte %1 zweimal</translation>
    </message>
    <message>
        <source>the header lacks column %1</source>
        <translation>der Kopfzeile fehlt die Spalte %1</translation>
    </message>
    <message>
        <source>card %1 has %2 fields, the header %3</source>
        <translation>Karte %1 hat %2 Felder, die Kopfzeile %3</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>the rows file holds a header but no card</source>
        <translation>die Zeilendatei enthält eine Kopfzeile, aber keine Karte</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>built-in rows</source>
        <translation>eingebaute Zeilen</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 already exists; nothing was changed (give --replace to replace it)</source>
        <translation>%1 ist schon vorhanden; nichts wurde geändert (--replace ersetzt ihn)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: made %2 with %L3 cards, %L4 pictures and %5
</source>
        <translation>%1: %2 mit %L3 Karten, %L4 Bildern und %5 angelegt
</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot make the card table: %1</source>
        <translation>die Kartentabelle kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot prepare the insert: %1</source>
        <translation>das Einfügen kann nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>cannot write card %1: %2</source>
        <translation>Karte %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot commit the catalogue: %1</source>
        <translation>der Katalog kann nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>cannot close %1</source>
        <translation>%1 kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>in %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation>in %1 kann keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>cannot remove the stale file %1</source>
        <translation>die veraltete Datei %1 kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>cannot put %1 in place: %2</source>
        <translation>%1 kann nicht an seinen Platz gestellt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot load the font %1 (Debian package fonts-dejavu-core)</source>
        <translation>die Schrift %1 kann nicht geladen werden (Debian-Paket fonts-dejavu-core)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
</context>
<context>
    <name>zelviro-report</name>
    <message>
        <source>(no set)</source>
        <translation>(kein Set)</translation>
    </message>
    <message>
        <source>the catalogue has no card of set &quot;%1&quot;</source>
        <translation>der Katalog hat keine Karte des Sets „%1“</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) on line %4 cannot be written: %5</source>
        <translation>Karte %1 %2 (%3) in Zeile %4 kann nicht geschrieben werden: %5</translation>
    </message>
    <message>
        <source>card %1 %2 is no longer in the catalogue</source>
        <translation>Karte %1 %2 ist nicht mehr im Katalog</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>die Kopfzeile nennt die Spalte %1 zweimal</translation>
    </message>
    <message>
        <source>the header on line %1 lacks column %2</source>
        <translation>der Kopfzeile in Zeile %1 fehlt die Spalte %2</translation>
    </message>
    <message>
        <source>the row has %1 fields, the header %2</source>
        <translation>die Zeile hat %1 Felder, die Kopfzeile %2</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 enthält ein NUL-Byte</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>no card of set &quot;%1&quot; has card index &quot;%2&quot;</source>
        <translation>keine Karte des Sets „%1“ hat die Kartennummer „%2“</translation>
    </message>
    <message>
        <source>%1 cards of set &quot;%2&quot; have card index &quot;%3&quot;</source>
        <translation>%1 Karten des Sets „%2“ haben die Kartennummer „%3“</translation>
    </message>
    <message>
        <source>the same card as line %1</source>
        <translation>dieselbe Karte wie Zeile %1</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is neither a number nor true or false</source>
        <translation>Caught „%1“ ist weder eine Zahl noch true oder false</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not a number</source>
        <translation>Anzahl „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not between 0 and %2</source>
        <translation>Anzahl „%1“ liegt nicht zwischen 0 und %2</translation>
    </message>
    <message>
        <source>the catalogue %1 cannot be written</source>
        <translation>der Katalog %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>caught %1 -&gt; %2</source>
        <translation>gefangen %1 -&gt; %2</translation>
    </message>
    <message>
        <source>count %1 -&gt; %2</source>
        <translation>Anzahl %1 -&gt; %2</translation>
    </message>
    <message>
        <source>  line %1: %2 %3 %4: %5
</source>
        <translation>  Zeile %1: %2 %3 %4: %5
</translation>
    </message>
    <message>
        <source>  line %1: %2
</source>
        <translation>  Zeile %1: %2
</translation>
    </message>
    <message>
        <source>Would change:
</source>
        <translation>Würde ändern:
</translation>
    </message>
    <message>
        <source>Changed:
</source>
        <translation>Geändert:
</translation>
    </message>
    <message>
        <source>Would leave out:
</source>
        <translation>Würde auslassen:
</translation>
    </message>
    <message>
        <source>Rows left out:
</source>
        <translation>Ausgelassene Zeilen:
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 to change, %L3 unchanged, %L4 to leave out (dry run: nothing was written)
</source>
        <translation>%L1 Zeilen: %L2 zu ändern, %L3 unverändert, %L4 auszulassen (Probelauf: nichts wurde geschrieben)
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 changed, %L3 unchanged, %L4 left out
</source>
        <translation>%L1 Zeilen: %L2 geändert, %L3 unverändert, %L4 ausgelassen
</translation>
    </message>
    <message>
        <source>Nothing was changed: %1
</source>
        <translation>Nichts wurde geändert: %1
</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the page&apos;s language code</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>the card table read differently the second time; the file may be damaged</source>
        <translation>die Kartentabelle las sich beim zweiten Mal anders; die Datei ist vielleicht beschädigt</translation>
    </message>
    <message>
        <source>the report template is damaged: %1</source>
        <translation>die Vorlage der Übersicht ist beschädigt: %1</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report</source>
        <translation>Zelviro TCG – Sammlungsübersicht</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report: %1</source>
        <translation>Zelviro TCG – Sammlungsübersicht: %1</translation>
    </message>
    <message>
        <source>%L1 set</source>
        <translation>%L1 Set</translation>
    </message>
    <message>
        <source>%L1 sets</source>
        <translation>%L1 Sets</translation>
    </message>
    <message>
        <source>Catalogue %1, %2</source>
        <translation>Katalog %1, %2</translation>
    </message>
    <message>
        <source>%L1 of %L2 cards caught (%3%) in %4; copies held: %5</source>
        <translation>%L1 von %L2 Karten gefangen (%3 %) in %4; Exemplare im Besitz: %5</translation>
    </message>
    <message>
        <source>Copies held: %1</source>
        <translation>Exemplare im Besitz: %1</translation>
    </message>
    <message>
        <source>; caught without a count: %L1</source>
        <translation>; gefangen ohne Anzahl: %L1</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 von %L2</translation>
    </message>
    <message>
        <source>cards caught (%1%)</source>
        <translation>Karten gefangen (%1 %)</translation>
    </message>
    <message>
        <source>%1% caught</source>
        <translation>%1 % gefangen</translation>
    </message>
    <message>
        <source>Still missing: %L1</source>
        <translation>Es fehlen noch: %L1</translation>
    </message>
    <message>
        <source>Card index</source>
        <translation>Kartennummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Every card of this set is caught.</source>
        <translation>Alle Karten dieses Sets sind gefangen.</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>die Liste kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the list: %1</source>
        <translation>für die Liste kann keine temporäre Datei angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot keep the list of the import: %1</source>
        <translation>die Liste des Imports kann nicht behalten werden: %1</translation>
    </message>
    <message>
        <source>--export needs one CSV file, and not beside --import</source>
        <translation>--export braucht eine CSV-Datei, und nicht neben --import</translation>
    </message>
    <message>
        <source>--import needs one CSV file, and not beside --export</source>
        <translation>--import braucht eine CSV-Datei, und nicht neben --export</translation>
    </message>
    <message>
        <source>--set needs one set name</source>
        <translation>--set braucht einen Set-Namen</translation>
    </message>
    <message>
        <source>--catalogue needs one catalogue file</source>
        <translation>--catalogue braucht eine Katalogdatei</translation>
    </message>
    <message>
        <source>give at most one report file name</source>
        <translation>gib höchstens einen Dateinamen für die Übersicht an</translation>
    </message>
    <message>
        <source>a report file name does not go with --export or --import</source>
        <translation>ein Dateiname für die Übersicht passt nicht zu --export oder --import</translation>
    </message>
    <message>
        <source>--set goes with the report only</source>
        <translation>--set gibt es nur für die Übersicht</translation>
    </message>
    <message>
        <source>--dry-run goes with --import only</source>
        <translation>--dry-run gibt es nur mit --import</translation>
    </message>
    <message>
        <source>%1 is the catalogue itself; give another file name</source>
        <translation>%1 ist der Katalog selbst; gib einen anderen Dateinamen an</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 (nothing was changed)</source>
        <translation>%1: %2 (nichts wurde geändert)</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 set
</source>
        <translation>%1: %L2 von %L3 Karten gefangen in %L4 Set
</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 sets
</source>
        <translation>%1: %L2 von %L3 Karten gefangen in %L4 Sets
</translation>
    </message>
    <message>
        <source>%1: %L2 cards
</source>
        <translation>%1: %L2 Karten
</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) in row %4 (line %5) cannot be written: %6</source>
        <translation>Karte %1 %2 (%3) in Datensatz %4 (Zeile %5) kann nicht geschrieben werden: %6</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3 %4 %5: %6
</source>
        <translation>  Datensatz %1 (Zeile %2): %3 %4 %5: %6
</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3
</source>
        <translation>  Datensatz %1 (Zeile %2): %3
</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>row %1 (line %2)</source>
        <translation>Datensatz %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>the copies in the catalogue cannot be used: %1</source>
        <translation>die Exemplare im Katalog können nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation>%1: %L2</translation>
    </message>
    <message>
        <source>By condition: none</source>
        <translation>Nach Zustand: keine</translation>
    </message>
    <message>
        <source>By condition: %1</source>
        <translation>Nach Zustand: %1</translation>
    </message>
    <message>
        <source>too large to add up</source>
        <translation>zu groß zum Zusammenzählen</translation>
    </message>
    <message>
        <source>Copies recorded: %L1</source>
        <translation>Erfasste Exemplare: %L1</translation>
    </message>
    <message>
        <source>; of them of cards no longer in the catalogue: %L1</source>
        <translation>; davon von Karten, die nicht mehr im Katalog sind: %L1</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>Paid in all: %1</source>
        <translation>Insgesamt bezahlt: %1</translation>
    </message>
    <message>
        <source>Cards held per edition</source>
        <translation>Karten im Besitz je Edition</translation>
    </message>
    <message>
        <source>%1, %2: %L3 of %L4</source>
        <translation>%1, %2: %L3 von %L4</translation>
    </message>
    <message>
        <source>Copies recorded of cards not caught: %L1</source>
        <translation>Erfasste Exemplare nicht gefangener Karten: %L1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>its header lacks the columns %1</source>
        <translation>ihrer Kopfzeile fehlen die Spalten %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the column %1 is not UTF-8 text</source>
        <translation>die Spalte %1 ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>„%1“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of the form 1234.50 (a point, no grouping)</source>
        <translation>„%1“ ist kein Betrag der Form 1234.50 (mit Punkt, ohne Tausendertrennung)</translation>
    </message>
    <message>
        <source>--export-copies and --import-copies need one CSV file, and go with --catalogue (and --import-copies with --dry-run) only</source>
        <translation>--export-copies und --import-copies brauchen eine CSV-Datei und gehen nur mit --catalogue (und --import-copies mit --dry-run)</translation>
    </message>
    <message>
        <source>--dry-run goes with --import or --import-copies only</source>
        <translation>--dry-run gibt es nur mit --import oder --import-copies</translation>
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
        <translation>Aufruf: zelviro-report [--catalogue DATEI] [--set SET] [ÜBERSICHT.html]
        zelviro-report [--catalogue DATEI] --export DATEI.csv
        zelviro-report [--catalogue DATEI] --import DATEI.csv [--dry-run]
        zelviro-report [--catalogue DATEI] --export-copies DATEI.csv
        zelviro-report [--catalogue DATEI] --import-copies DATEI.csv
                       [--dry-run]

Arbeitet mit dem Katalog Zelviro2.mdb des Arbeitsverzeichnisses oder mit DATEI.

  ÜBERSICHT.html    die Sammlungsübersicht dorthin schreiben (vorgegeben
                    report.html): für jedes Set die gefangenen Karten, die
                    Exemplare im Besitz und die noch fehlenden Karten
  --set SET         die Übersicht nur eines Sets (BASE, JUNGLE, ...)
  --export DATEI    die ganze Kartentabelle als CSV schreiben, wie die
                    Beispielzeilen; Text ist immer gültiges UTF-8 (ein NUL-Byte
                    oder Bytes, die kein UTF-8 sind, werden U+FFFD), und Text,
                    der mit =, +, -, @, einem Tabulator oder einem Wagenrücklauf
                    beginnt, steht hinter einem Apostroph (&apos;), damit eine
                    Tabellenkalkulation ihn als Text nimmt und nie als Formel
                    ausführt
  --import DATEI    Caught und C_COUNT aus einer solchen CSV-Datei zurücklesen,
                    die Karten nach C_SET und C_CARD_INDEX zugeordnet (der
                    Apostroph des Exports wieder entfernt); nennt, was sich
                    ändert und welche Zeilen ausgelassen werden, und schreibt
                    die Änderungen in einer Transaktion. Nur diese vier Spalten
                    werden beurteilt; ein Feld über 64 KiB oder ein Datensatz
                    über 1 MiB weist die ganze Datei ab und nennt seine Zeile
  --dry-run         mit --import: nennen, was sich ändern würde und welche
                    Zeilen ausgelassen würden, nichts schreiben
  --export-copies DATEI
                    jedes erfasste Exemplar einer Karte (Edition, Zustand,
                    Bewertung, erworben, bezahlt, Notiz) als CSV schreiben, eine
                    Zeile je Exemplar nach C_SET und C_CARD_INDEX, nach den
                    Regeln von --export
  --import-copies DATEI
                    eine solche Datei zurücklesen: Die Karten, die sie nennt,
                    haben dann genau ihre Exemplare. Alles oder nichts: Eine
                    abgewiesene Zeile, und nichts wird geschrieben, jede
                    abgewiesene Zeile genannt. Mit --dry-run nur sagen, was
                    erfasst würde
  --help            diesen Text zeigen
  --version         die Version des Programms zeigen

Exit-Status: 0 fertig (bei einem Probelauf: die Datei wurde gelesen, auch wenn
Zeilen ausgelassen würden), 1 fehlgeschlagen (nichts geschrieben), 2 falsche
Argumente, 3 importiert, aber einige Zeilen der Datei wurden ausgelassen.
</translation>
    </message>
    <message>
        <source>%L1 rows refused:
  %2</source>
        <translation>%L1 Zeilen abgewiesen:
  %2</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards would be recorded (dry run: nothing was written)
</source>
        <translation>%1: %L2 Exemplare von %L3 Karten würden erfasst (Probelauf: nichts wurde geschrieben)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards recorded
</source>
        <translation>%1: %L2 Exemplare von %L3 Karten erfasst
</translation>
    </message>
    <message>
        <source>The catalogue would gain a table of copies.
</source>
        <translation>Der Katalog bekäme eine Tabelle der Exemplare.
</translation>
    </message>
    <message>
        <source>The catalogue gained a table of copies.
</source>
        <translation>Der Katalog hat eine Tabelle der Exemplare bekommen.
</translation>
    </message>
    <message>
        <source>%1: %L2 copies
</source>
        <translation>%1: %L2 Exemplare
</translation>
    </message>
    <message>
        <source>%L1 copies of cards no longer in the catalogue were left out
</source>
        <translation>%L1 Exemplare von Karten, die nicht mehr im Katalog sind, wurden ausgelassen
</translation>
    </message>
    <message>
        <source>1 row refused:
  %1</source>
        <translation>1 Zeile abgewiesen:
  %1</translation>
    </message>
    <message>
        <source>%1: 1 copy would be recorded (dry run: nothing was written)
</source>
        <translation>%1: 1 Exemplar würde erfasst (Probelauf: nichts wurde geschrieben)
</translation>
    </message>
    <message>
        <source>%1: 1 copy recorded
</source>
        <translation>%1: 1 Exemplar erfasst
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card would be recorded (dry run: nothing was written)
</source>
        <translation>%1: %L2 Exemplare von 1 Karte würden erfasst (Probelauf: nichts wurde geschrieben)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card recorded
</source>
        <translation>%1: %L2 Exemplare von 1 Karte erfasst
</translation>
    </message>
    <message>
        <source>%1: 1 copy
</source>
        <translation>%1: 1 Exemplar
</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out
</source>
        <translation>1 Exemplar einer Karte, die nicht mehr im Katalog ist, wurde ausgelassen
</translation>
    </message>
</context>
</TS>
