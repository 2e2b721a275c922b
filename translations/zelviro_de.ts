<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>Caught it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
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
        <source>Card Index</source>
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
        <source>Zelviro TCG - V4.1</source>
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
        <source>Caught it?</source>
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
</TS>
