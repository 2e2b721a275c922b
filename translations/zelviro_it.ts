<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AccessConversion</name>
    <message>
        <source>it has no card table (tblPokemon_Info).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted file cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting the Access catalogue...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting the Access catalogue: table %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is a Microsoft Access database, which this program cannot open directly.

Convert it to this program&apos;s format? The original is kept beside it as &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Access catalogue &quot;%1&quot; in the folder &quot;%2&quot; was not converted: %3

The original is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter (%1) could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Access reader stopped unexpectedly; the file may be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the conversion took longer than %1 seconds and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the conversion was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter failed (exit status %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a card catalogue: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the original could not be renamed to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted catalogue could not be given the name &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which cards to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to a card of the selection by its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelviro #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueError</name>
    <message>
        <source>There is no catalogue file of that name in this folder. Start the program in the folder that holds your catalogue. zelviro-launcher keeps your own catalogue in &quot;%1&quot;: run zelviro-launcher to open it there, or to make the sample catalogue there when there is none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a catalogue file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a Microsoft Access database. This program keeps its catalogue in its own format and cannot open Access files directly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a catalogue database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue database is damaged or cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database has no card table (tblPokemon_Info).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program does not work on this catalogue: %1. A catalogue made by this program or converted from an Access file has no such thing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be opened.

%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountCheck</name>
    <message>
        <source>Only Valid Numbers are allowed here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t REALLY have that many! - Try a number between 0 and %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Selections</name>
    <message>
        <source>Basic </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Basic Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Stage 1 Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 1 Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only Stage 2 Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 2 Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Set Pokemon Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Card Set (102)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Set Pokemon Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jungle Card Set (64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fossil Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fossil Set Pokemon Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fossil Card Set (62)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trainer Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assorted (Energy, Japanese, etc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Zelviro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Pokemon Cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>The help file %1 was not found in the folder %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: the viewer for text files (%2) could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The viewer for text files (%2) could not show the help file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedChange</name>
    <message>
        <source>a card no longer in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your change to %1 could not be saved:
%2

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stays on screen and is saved when you leave the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again, discard the change, or cancel to keep the window open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelviro: ending on %1: your change to %2 could not be saved and is lost: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card you went to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card shown before stays on screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; stays on screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read:
%2

%3 Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>First card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>about::frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zelviro TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelviro TCG icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelviro TCG - V%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We Caught &apos;em All - Now you can too!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © the Zelviro TCG authors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelviro TCG is neither endorsed nor authorised by the holders of the rights in the Pokémon trading card game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the system-information tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>%1: %2 (see --help)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmZelviro</name>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is read-only: changes cannot be saved.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection &quot;%1&quot; could not be made:
%2

The cards shown before stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelviro TCG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll through Selected Zelviro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Pokemon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught Recordset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 the Zelviro TCG developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Number of Cards you have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelviro</name>
    <message>
        <source>usage: zelviro [--help] [--version]

Opens the window of Zelviro TCG on the catalogue Zelviro2.mdb of the working
directory. zelviro-launcher starts it in the collector&apos;s own folder,
$XDG_DATA_HOME/zelviro (~/.local/share/zelviro when XDG_DATA_HOME is not set).

  --help     show this text
  --version  show the version

Qt&apos;s own options (-platform, -style, -session, ...) are taken as well.

SIGTERM, SIGINT and SIGHUP close the window as its close box does, saving the
change on screen first; a change that cannot be saved then is said on standard
error.

Exit status: 0 when the window is closed, 1 when the catalogue cannot be opened,
2 wrong arguments, 3 ended by a signal with a change that could not be saved.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelviro: %1 needs a value (see --help)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelviro: unknown option %1 (see --help)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelviro: takes no file name: it opens Zelviro2.mdb of the working directory (see --help)
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--parent-pid needs a process id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--parent-pid needs a process id, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds from 1 to 86400, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the Access file and the new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelviro-import: the program that started the conversion has ended
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted &quot;%1&quot; (%2) to &quot;%3&quot;: %L4 tables, %L5 rows.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  table &quot;%1&quot;: %L2 rows, %L3 indexes
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  note: %1
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelviro-make-catalogue</name>
    <message>
        <source>--large needs a whole number of cards from 1 to %1, not &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--large is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rows is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rows needs the name of a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no FOLDER given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one FOLDER expected, %1 given: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the FOLDER name is empty</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_COUNT &quot;%1&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; is not a path inside the catalogue folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; would overwrite the catalogue or the help file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows are not text (they hold NUL bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows are not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows are not valid CSV after record %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names an unknown column &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header lacks column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card %1 has %2 fields, the header %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows file holds a header but no card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>built-in rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists; nothing was changed (give --replace to replace it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: made %2 with %L3 cards, %L4 pictures and %5
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the card table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot prepare the insert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write card %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot commit the catalogue: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot close %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove the stale file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot put %1 in place: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot load the font %1 (Debian package fonts-dejavu-core)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zelviro-report</name>
    <message>
        <source>(no set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue has no card of set &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card %1 %2 (%3) on line %4 cannot be written: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card %1 %2 is no longer in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the header on line %1 lacks column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row has %1 fields, the header %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no card of set &quot;%1&quot; has card index &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cards of set &quot;%2&quot; have card index &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the same card as line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is neither a number nor true or false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not between 0 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the catalogue %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caught %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  line %1: %2 %3 %4: %5
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  line %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would change:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would leave out:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows left out:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 rows: %L2 to change, %L3 unchanged, %L4 to leave out (dry run: nothing was written)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 rows: %L2 changed, %L3 unchanged, %L4 left out
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was changed: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <comment>the page&apos;s language code</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card table read differently the second time; the file may be damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report template is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelviro TCG collection report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zelviro TCG collection report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalogue %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 of %L2 cards caught (%3%) in %4; copies held: %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies held: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; caught without a count: %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cards caught (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% caught</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still missing: %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every card of this set is caught.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a temporary file for the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep the list of the import: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--export needs one CSV file, and not beside --import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--import needs one CSV file, and not beside --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set needs one set name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--catalogue needs one catalogue file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at most one report file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a report file name does not go with --export or --import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--set goes with the report only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--dry-run goes with --import only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: zelviro-report [--catalogue FILE] [--set SET] [REPORT.html]
       zelviro-report [--catalogue FILE] --export FILE.csv
       zelviro-report [--catalogue FILE] --import FILE.csv [--dry-run]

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
  --help            show this text
  --version         show the program&apos;s version

Exit status: 0 done (for a dry run: the file was read, even when rows of it
would be left out), 1 failed (nothing written), 2 wrong arguments,
3 imported, but some rows of the file were left out.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the catalogue itself; give another file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (nothing was changed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 set
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 sets
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %L2 cards
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
