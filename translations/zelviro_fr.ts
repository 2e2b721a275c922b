<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AccessConversion</name>
    <message>
        <source>it has no card table (tblPokemon_Info).</source>
        <translation>il n&apos;a pas de table des cartes (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>its card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>il manque à sa table des cartes (tblPokemon_Info) les colonnes %1.</translation>
    </message>
    <message>
        <source>the converted file cannot be opened: %1</source>
        <translation>le fichier converti ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Converting the Access catalogue...</source>
        <translation>Conversion du catalogue Access…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Converting the Access catalogue: table %1...</source>
        <translation>Conversion du catalogue Access&#xa0;: table %1…</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is a Microsoft Access database, which this program cannot open directly.

Convert it to this program&apos;s format? The original is kept beside it as &quot;%3&quot;.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» est une base de données Microsoft Access, que ce programme ne peut pas ouvrir directement.

Le convertir au format de ce programme&#xa0;? L&apos;original est gardé à côté sous le nom «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>The Access catalogue &quot;%1&quot; in the folder &quot;%2&quot; was not converted: %3

The original is unchanged.</source>
        <translation>Le catalogue Access «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» n&apos;a pas été converti&#xa0;: %3

L&apos;original n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>the converter (%1) could not be started: %2</source>
        <translation>le convertisseur (%1) n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the Access reader stopped unexpectedly; the file may be damaged.</source>
        <translation>le lecteur Access s&apos;est arrêté de façon inattendue&#xa0;; le fichier est peut-être endommagé.</translation>
    </message>
    <message>
        <source>the conversion took longer than %1 seconds and was stopped.</source>
        <translation>la conversion a duré plus de %1 secondes et a été arrêtée.</translation>
    </message>
    <message>
        <source>the conversion was cancelled.</source>
        <translation>la conversion a été annulée.</translation>
    </message>
    <message>
        <source>the converter failed (exit status %1).</source>
        <translation>le convertisseur a échoué (code de sortie %1).</translation>
    </message>
    <message>
        <source>it is not a card catalogue: </source>
        <translation>ce n&apos;est pas un catalogue de cartes&#xa0;: </translation>
    </message>
    <message>
        <source>the original could not be renamed to &quot;%1&quot;.</source>
        <translation>l&apos;original n&apos;a pas pu être renommé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>the converted catalogue could not be given the name &quot;%1&quot;.</source>
        <translation>le catalogue converti n&apos;a pas pu recevoir le nom «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Selections</source>
        <translation>Sélections</translation>
    </message>
    <message>
        <source>Choose which cards to show</source>
        <translation>Choisir les cartes à afficher</translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation>Infos Pokémon</translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation>Infos carte</translation>
    </message>
    <message>
        <source>Card picture</source>
        <translation>Image de la carte</translation>
    </message>
    <message>
        <source>Jump to a card of the selection by its name</source>
        <translation>Aller à une carte de la sélection par son nom</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 of Caught Recordset</source>
        <translation>%1 de «&#xa0;Cartes attrapées&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CardFieldNames</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Évolue de</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zelviro #</source>
        <translation>Numéro Zelviro</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Techniques</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Autres techniques</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Évolue à</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Rareté</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>Points de vie</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-infos</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Pouvoir Pokémon ou attaque</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Autre attaque</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Combien&#xa0;?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>Numéro de carte</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Attrapé&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CardFields</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Evolves From</source>
        <translation>Évolue de</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Zelviro #</source>
        <translation>N° Zelviro</translation>
    </message>
    <message>
        <source>Techniques</source>
        <translation>Techniques</translation>
    </message>
    <message>
        <source>Other Techniques</source>
        <translation>Autres techniques</translation>
    </message>
    <message>
        <source>Evolution</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Evolves at</source>
        <translation>Évolue à</translation>
    </message>
    <message>
        <source>Rarity</source>
        <translation>Rareté</translation>
    </message>
    <message>
        <source>Card Set</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>PV</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Poke - Facts</source>
        <translation>Poké-infos</translation>
    </message>
    <message>
        <source>PokeMon Power or Attack</source>
        <translation>Pouvoir Pokémon/attaque</translation>
    </message>
    <message>
        <source>Additional Attack</source>
        <translation>Autre attaque</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Combien&#xa0;?</translation>
    </message>
    <message>
        <source>Card Index</source>
        <translation>N° carte</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Attrapé&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CardSetNames</name>
    <message>
        <source>Base Set</source>
        <translation>Set de base</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>Fossil</source>
        <translation>Fossile</translation>
    </message>
</context>
<context>
    <name>CatalogueError</name>
    <message>
        <source>There is no catalogue file of that name in this folder. Start the program in the folder that holds your catalogue. zelviro-launcher keeps your own catalogue in &quot;%1&quot;: run zelviro-launcher to open it there, or to make the sample catalogue there when there is none.</source>
        <translation>Ce dossier ne contient aucun fichier catalogue de ce nom. Lancez le programme dans le dossier qui contient votre catalogue. zelviro-launcher garde votre propre catalogue dans «&#xa0;%1&#xa0;»&#xa0;: lancez zelviro-launcher pour l&apos;ouvrir, ou pour y créer le catalogue d&apos;exemple s&apos;il n&apos;y en a pas.</translation>
    </message>
    <message>
        <source>That name belongs to a folder or a device, not to a catalogue file.</source>
        <translation>Ce nom est celui d&apos;un dossier ou d&apos;un périphérique, pas d&apos;un fichier catalogue.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>It is a Microsoft Access database. This program keeps its catalogue in its own format and cannot open Access files directly.</source>
        <translation>C&apos;est une base de données Microsoft Access. Ce programme garde son catalogue dans un format qui lui est propre et ne peut pas ouvrir directement les fichiers Access.</translation>
    </message>
    <message>
        <source>It is not a catalogue database.</source>
        <translation>Ce n&apos;est pas une base de données de catalogue.</translation>
    </message>
    <message>
        <source>The catalogue database is damaged or cannot be read: %1</source>
        <translation>La base de données du catalogue est endommagée ou illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>The database has no card table (tblPokemon_Info).</source>
        <translation>La base de données n&apos;a pas de table des cartes (tblPokemon_Info).</translation>
    </message>
    <message>
        <source>The card table (tblPokemon_Info) lacks the columns %1.</source>
        <translation>Il manque à la table des cartes (tblPokemon_Info) les colonnes %1.</translation>
    </message>
    <message>
        <source>The program does not work on this catalogue: %1. A catalogue made by this program or converted from an Access file has no such thing.</source>
        <translation>Le programme ne travaille pas sur ce catalogue&#xa0;: %1. Un catalogue créé par ce programme ou converti d&apos;un fichier Access n&apos;a rien de tel.</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be opened.

%3</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» ne peut pas être ouvert.

%3</translation>
    </message>
    <message>
        <source>A damaged journal was found beside it (&quot;%1&quot;): %2. Nothing was changed: the catalogue and the journal are both kept as they were, in that folder.</source>
        <translation>Un journal endommagé a été trouvé à côté («&#xa0;%1&#xa0;»)&#xa0;: %2. Rien n&apos;a été changé&#xa0;: le catalogue et le journal sont tous deux gardés tels quels, dans ce dossier.</translation>
    </message>
    <message>
        <source>An interrupted write was found: its journal (&quot;%1&quot;) lies beside the catalogue. It is opened here for reading only; the program&apos;s window finishes the write the next time it opens the catalogue.</source>
        <translation>Une écriture interrompue a été trouvée&#xa0;: son journal («&#xa0;%1&#xa0;») est à côté du catalogue. Il est ouvert ici en lecture seule&#xa0;; la fenêtre du programme termine l&apos;écriture la prochaine fois qu&apos;elle ouvre le catalogue.</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>%1 — caught</source>
        <translation>%1 – attrapées</translation>
    </message>
    <message>
        <source>%1 — missing</source>
        <translation>%1 – manquantes</translation>
    </message>
    <message>
        <source>Basic</source>
        <extracomment>A selection&apos;s short name, at the start of the navigation bar&apos;s narrow caption (&quot;Jungle: missing (52)&quot;); the bar&apos;s box is about 100 pixels wide.</extracomment>
        <translation>De base</translation>
    </message>
    <message>
        <source>Stage 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Jungle</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>Fossil</source>
        <translation>Fossile</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Dresseur</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>%1: caught</source>
        <translation>%1&#xa0;: attrapées</translation>
    </message>
    <message>
        <source>Caught</source>
        <translation>Attrapées</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1&#xa0;: manquantes</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquantes</translation>
    </message>
    <message>
        <source>%1 — caught (%L2)</source>
        <translation>%1 – attrapées (%L2)</translation>
    </message>
    <message>
        <source>%1: caught (%L2)</source>
        <translation>%1&#xa0;: attrap. (%L2)</translation>
    </message>
    <message>
        <source>Caught (%L1)</source>
        <translation>Attrapées (%L1)</translation>
    </message>
    <message>
        <source>%1 — missing (%L2)</source>
        <translation>%1 – manquantes (%L2)</translation>
    </message>
    <message>
        <source>%1: missing (%L2)</source>
        <translation>%1&#xa0;: manq. (%L2)</translation>
    </message>
    <message>
        <source>Missing (%L1)</source>
        <translation>Manq. (%L1)</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>CountBoxAccessible</name>
    <message>
        <source>unavailable</source>
        <translation>indisponible</translation>
    </message>
</context>
<context>
    <name>CountCheck</name>
    <message>
        <source>Only Valid Numbers are allowed here!</source>
        <translation>Seuls les nombres valides sont acceptés ici&#xa0;!</translation>
    </message>
    <message>
        <source>You don&apos;t REALLY have that many! - Try a number between 0 and %1</source>
        <translation>Vous n&apos;en avez pas VRAIMENT autant&#xa0;! – Essayez un nombre entre 0 et %1</translation>
    </message>
</context>
<context>
    <name>ImportReason</name>
    <message>
        <source>there is no file of that name</source>
        <translation>il n&apos;existe aucun fichier de ce nom</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>that is a folder, not an Access file</source>
        <translation>c&apos;est un dossier, pas un fichier Access</translation>
    </message>
    <message>
        <source>that is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a Microsoft Access (Jet or ACE) database</source>
        <translation>ce n&apos;est pas une base de données Microsoft Access (Jet ou ACE)</translation>
    </message>
    <message>
        <source>the file is truncated: %1 bytes are not whole database pages</source>
        <translation>le fichier est tronqué&#xa0;: %1 octets ne font pas des pages entières de base de données</translation>
    </message>
    <message>
        <source>the database header cannot be read</source>
        <translation>l&apos;en-tête de la base de données ne peut pas être lu</translation>
    </message>
    <message>
        <source>the list of tables cannot be read</source>
        <translation>la liste des tables ne peut pas être lue</translation>
    </message>
    <message>
        <source>there is no table &quot;%1&quot;</source>
        <translation>il n&apos;y a pas de table «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the columns of table &quot;%1&quot; cannot be read</source>
        <translation>les colonnes de la table «&#xa0;%1&#xa0;» ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; has no columns</source>
        <translation>la table «&#xa0;%1&#xa0;» n&apos;a pas de colonnes</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be found on its page</source>
        <translation>une ligne de la table «&#xa0;%1&#xa0;» est introuvable sur sa page</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be read</source>
        <translation>une ligne de la table «&#xa0;%1&#xa0;» ne peut pas être lue</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; names a column that is not there</source>
        <translation>une ligne de la table «&#xa0;%1&#xa0;» nomme une colonne qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; of table &quot;%2&quot;: %3</source>
        <translation>colonne «&#xa0;%1&#xa0;» de la table «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>the value lies outside its page</source>
        <translation>la valeur se trouve hors de sa page</translation>
    </message>
    <message>
        <source>the value is cut short</source>
        <translation>la valeur est tronquée</translation>
    </message>
    <message>
        <source>the text is longer than 16 MB</source>
        <translation>le texte dépasse 16 Mo</translation>
    </message>
    <message>
        <source>the picture or object has an unknown layout</source>
        <translation>l&apos;image ou l&apos;objet a une structure inconnue</translation>
    </message>
    <message>
        <source>the picture or object is longer than 16 MB</source>
        <translation>l&apos;image ou l&apos;objet dépasse 16 Mo</translation>
    </message>
    <message>
        <source>a page of the picture or object cannot be read</source>
        <translation>une page de l&apos;image ou de l&apos;objet ne peut pas être lue</translation>
    </message>
    <message>
        <source>a page of the picture or object is damaged</source>
        <translation>une page de l&apos;image ou de l&apos;objet est endommagée</translation>
    </message>
    <message>
        <source>a page of the picture or object is empty</source>
        <translation>une page de l&apos;image ou de l&apos;objet est vide</translation>
    </message>
    <message>
        <source>the picture or object runs on past its length</source>
        <translation>l&apos;image ou l&apos;objet se poursuit au-delà de sa longueur</translation>
    </message>
    <message>
        <source>the reader cannot be started: %1</source>
        <translation>le lecteur ne peut pas être lancé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the reader cannot be waited for: %1</source>
        <translation>le lecteur ne peut pas être attendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: the Access file is damaged: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être converti&#xa0;: le fichier Access est endommagé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the reader needed more than its %1 MiB of memory and was stopped</source>
        <translation>le lecteur a eu besoin de plus que ses %1 Mio de mémoire et a été arrêté</translation>
    </message>
    <message>
        <source>the reader ran past its %1 seconds and was stopped</source>
        <translation>le lecteur a dépassé ses %1 secondes et a été arrêté</translation>
    </message>
    <message>
        <source>the reader used up its %1 seconds of processor time and was stopped</source>
        <translation>le lecteur a épuisé ses %1 secondes de temps processeur et a été arrêté</translation>
    </message>
    <message>
        <source>the reader said more than it could have read</source>
        <translation>le lecteur a transmis plus qu&apos;il n&apos;a pu lire</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1, %2)</source>
        <translation>le lecteur a planté (signal %1, %2)</translation>
    </message>
    <message>
        <source>the reader crashed (signal %1)</source>
        <translation>le lecteur a planté (signal %1)</translation>
    </message>
    <message>
        <source>the reader ended without a result (exit status %1)</source>
        <translation>le lecteur s&apos;est terminé sans résultat (code de sortie %1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be checked: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être vérifié&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder</source>
        <translation>«&#xa0;%1&#xa0;» est un dossier</translation>
    </message>
    <message>
        <source>the target is the Access file itself</source>
        <translation>la cible est le fichier Access lui-même</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists; give --force to replace it</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà&#xa0;; donnez --force pour le remplacer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the new file does not check out: %1</source>
        <translation>le nouveau fichier ne passe pas la vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; holds %2 rows, not the %3 read</source>
        <translation>la table «&#xa0;%1&#xa0;» contient %2 lignes, et non les %3 lues</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be converted: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être converti&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no tables</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune table</translation>
    </message>
    <message>
        <source>a row of table &quot;%1&quot; cannot be written: %2</source>
        <translation>une ligne de la table «&#xa0;%1&#xa0;» ne peut pas être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot;: %2 rows read, its header says %3</source>
        <translation>table «&#xa0;%1&#xa0;»&#xa0;: %2 lignes lues, son en-tête en annonce %3</translation>
    </message>
    <message>
        <source>the new database cannot be made: %1</source>
        <translation>la nouvelle base de données ne peut pas être créée&#xa0;: %1</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be made: %2</source>
        <translation>la table «&#xa0;%1&#xa0;» ne peut pas être créée&#xa0;: %2</translation>
    </message>
    <message>
        <source>table &quot;%1&quot; cannot be filled: %2</source>
        <translation>la table «&#xa0;%1&#xa0;» ne peut pas être remplie&#xa0;: %2</translation>
    </message>
    <message>
        <source>index &quot;%1&quot; of table &quot;%2&quot; cannot be made: %3</source>
        <translation>l&apos;index «&#xa0;%1&#xa0;» de la table «&#xa0;%2&#xa0;» ne peut pas être créé&#xa0;: %3</translation>
    </message>
    <message>
        <source>the new database cannot be handed over: %1</source>
        <translation>la nouvelle base de données ne peut pas être transmise&#xa0;: %1</translation>
    </message>
    <message>
        <source>the conversion ran past its time limit</source>
        <translation>la conversion a dépassé son temps imparti</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot take a new file: %2</source>
        <translation>le dossier «&#xa0;%1&#xa0;» ne peut pas recevoir de nouveau fichier&#xa0;: %2</translation>
    </message>
    <message>
        <source>the target&apos;s name is too long</source>
        <translation>le nom de la cible est trop long</translation>
    </message>
    <message>
        <source>the new file cannot be written: %1</source>
        <translation>le nouveau fichier ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>the new file cannot be saved to disk: %1</source>
        <translation>le nouveau fichier ne peut pas être enregistré sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>the new file cannot be read back: %1</source>
        <translation>le nouveau fichier ne peut pas être relu&#xa0;: %1</translation>
    </message>
    <message>
        <source>the new file cannot be given its name: %1</source>
        <translation>le nouveau fichier ne peut pas recevoir son nom&#xa0;: %1</translation>
    </message>
    <message>
        <source>the new file cannot replace &quot;%1&quot;: %2</source>
        <translation>le nouveau fichier ne peut pas remplacer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Module1</name>
    <message>
        <source>the catalogue is not open</source>
        <translation>le catalogue n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>NavigationArrowAccessible</name>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, indisponible</translation>
    </message>
</context>
<context>
    <name>Selections</name>
    <message>
        <source>Basic </source>
        <translation>De base </translation>
    </message>
    <message>
        <source>Show Only Basic Pokemon</source>
        <translation>Afficher seulement les Pokémon de base</translation>
    </message>
    <message>
        <source>Basic Pokemon</source>
        <translation>Pokémon de base</translation>
    </message>
    <message>
        <source>Stage 1 </source>
        <translation>Niveau 1 </translation>
    </message>
    <message>
        <source>Show Only Stage 1 Pokemon</source>
        <translation>Afficher seulement les Pokémon Niveau 1</translation>
    </message>
    <message>
        <source>Stage 1 Pokemon</source>
        <translation>Pokémon Niveau 1</translation>
    </message>
    <message>
        <source>Stage 2 </source>
        <translation>Niveau 2 </translation>
    </message>
    <message>
        <source>Show Only Stage 2 Pokemon</source>
        <translation>Afficher seulement les Pokémon Niveau 2</translation>
    </message>
    <message>
        <source>Stage 2 Pokemon</source>
        <translation>Pokémon Niveau 2</translation>
    </message>
    <message>
        <source>Base Set</source>
        <translation>Set de base</translation>
    </message>
    <message>
        <source>Base Set Pokemon Cards</source>
        <translation>Cartes Pokémon du Set de base</translation>
    </message>
    <message>
        <source>Base Card Set (102)</source>
        <translation>Set de base (102)</translation>
    </message>
    <message>
        <source>Jungle Set</source>
        <translation>Jungle</translation>
    </message>
    <message>
        <source>Jungle Set Pokemon Cards</source>
        <translation>Cartes Pokémon de l&apos;extension Jungle</translation>
    </message>
    <message>
        <source>Jungle Card Set (64)</source>
        <translation>Ext. Jungle (64)</translation>
    </message>
    <message>
        <source>Fossil Set</source>
        <translation>Fossile</translation>
    </message>
    <message>
        <source>Fossil Set Pokemon Cards</source>
        <translation>Cartes Pokémon de l&apos;extension Fossile</translation>
    </message>
    <message>
        <source>Fossil Card Set (62)</source>
        <translation>Ext. Fossile (62)</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>Dresseur</translation>
    </message>
    <message>
        <source>Trainer Cards</source>
        <translation>Cartes Dresseur</translation>
    </message>
    <message>
        <source>Other Cards</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Assorted (Energy, Japanese, etc)</source>
        <translation>Divers (Énergie, japonaises, etc.)</translation>
    </message>
    <message>
        <source>Full Zelviro</source>
        <translation>Tout Zelviro</translation>
    </message>
    <message>
        <source>Show All Pokemon Cards</source>
        <translation>Afficher toutes les cartes Pokémon</translation>
    </message>
</context>
<context>
    <name>StoredCountNotice</name>
    <message>
        <source>The card &quot;%1&quot; holds the count &quot;%2&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>La carte «&#xa0;%1&#xa0;» a le nombre «&#xa0;%2&#xa0;» dans le catalogue. La case reste vide&#xa0;; le nombre enregistré est conservé jusqu&apos;à ce que vous le modifiiez.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; (set %2, number %3) holds the count &quot;%4&quot; in the catalogue. The box is left empty; the stored count stays until you change it.</source>
        <translation>La carte «&#xa0;%1&#xa0;» (extension %2, numéro %3) a le nombre «&#xa0;%4&#xa0;» dans le catalogue. La case reste vide&#xa0;; le nombre enregistré est conservé jusqu&apos;à ce que vous le modifiiez.</translation>
    </message>
</context>
<context>
    <name>TextViewer</name>
    <message>
        <source>The help file %1 was not found in the folder %2.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable dans le dossier %2.</translation>
    </message>
    <message>
        <source>The help file %1 cannot be shown: the viewer for text files (%2) could not be started.</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être affiché&#xa0;: la visionneuse de fichiers texte (%2) n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>The viewer for text files (%2) could not show the help file %1.</source>
        <translation>La visionneuse de fichiers texte (%2) n&apos;a pas pu afficher le fichier d&apos;aide %1.</translation>
    </message>
</context>
<context>
    <name>UnsavedChange</name>
    <message>
        <source>a card no longer in the catalogue</source>
        <translation>une carte qui n&apos;est plus dans le catalogue</translation>
    </message>
    <message>
        <source>the card &quot;%1&quot;</source>
        <translation>la carte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Your change to %1 could not be saved:
%2

%3</source>
        <translation>Votre modification de %1 n&apos;a pas pu être enregistrée&#xa0;:
%2

%3</translation>
    </message>
    <message>
        <source>It stays on screen and is saved when you leave the card.</source>
        <translation>Elle reste à l&apos;écran et sera enregistrée quand vous quitterez la carte.</translation>
    </message>
    <message>
        <source>Try again, discard the change, or cancel to keep the window open?</source>
        <translation>Réessayer, abandonner la modification, ou annuler pour garder la fenêtre ouverte&#xa0;?</translation>
    </message>
    <message>
        <source>zelviro: ending on %1: your change to %2 could not be saved and is lost: %3</source>
        <translation>zelviro&#xa0;: arrêt sur %1&#xa0;: votre modification de %2 n&apos;a pas pu être enregistrée et est perdue&#xa0;: %3</translation>
    </message>
    <message>
        <source>The card you went to</source>
        <translation>La carte demandée</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot;</source>
        <translation>La carte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The card shown before stays on screen.</source>
        <translation>La carte affichée auparavant reste à l&apos;écran.</translation>
    </message>
    <message>
        <source>The card &quot;%1&quot; stays on screen.</source>
        <translation>La carte «&#xa0;%1&#xa0;» reste à l&apos;écran.</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2

%3 Try again in a moment.</source>
        <translation>%1 n&apos;a pas pu être lue&#xa0;:
%2

%3 Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>First card</source>
        <translation>Première carte</translation>
    </message>
    <message>
        <source>Previous card</source>
        <translation>Carte précédente</translation>
    </message>
    <message>
        <source>Next card</source>
        <translation>Carte suivante</translation>
    </message>
    <message>
        <source>Last card</source>
        <translation>Dernière carte</translation>
    </message>
</context>
<context>
    <name>about::frmAbout</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
    <message>
        <source>About Zelviro TCG</source>
        <translation>À propos de Zelviro TCG</translation>
    </message>
    <message>
        <source>Zelviro TCG icon</source>
        <translation>Icône de Zelviro TCG</translation>
    </message>
    <message>
        <source>We Caught &apos;em All - Now you can too!</source>
        <translation>Nous les avons tous attrapés – à vous&#xa0;!</translation>
    </message>
    <message>
        <source>Copyright © the Zelviro TCG authors</source>
        <translation>Copyright © les auteurs de Zelviro TCG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Closes this box</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Zelviro TCG is neither endorsed nor authorised by the holders of the rights in the Pokémon trading card game.</source>
        <translation>Zelviro TCG n&apos;est ni soutenu ni autorisé par les détenteurs des droits sur le jeu de cartes à collectionner Pokémon.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système…</translation>
    </message>
    <message>
        <source>Starts the system-information tool</source>
        <translation>Lance l&apos;outil d&apos;informations système</translation>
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
        <translation>Aucune carte</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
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
        <translation>cochée</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>non cochée</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Caught it?</source>
        <translation>Attrapé&#xa0;?</translation>
    </message>
    <message>
        <source>How Many?</source>
        <translation>Combien&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is now %2 in the catalogue; your change makes it %3</source>
        <translation>«&#xa0;%1&#xa0;» vaut maintenant %2 dans le catalogue&#xa0;; votre modification en fait %3</translation>
    </message>
    <message>
        <source>Another program has changed the card &quot;%1&quot; since it was shown:

%2.

Save your change anyway? Yes saves it over the other program&apos;s; No keeps what is stored and drops your change.</source>
        <translation>Un autre programme a modifié la carte «&#xa0;%1&#xa0;» depuis qu&apos;elle est affichée&#xa0;:

%2.

Enregistrer quand même votre modification&#xa0;? Oui l&apos;enregistre par-dessus celle de l&apos;autre programme&#xa0;; Non garde ce qui est enregistré et abandonne votre modification.</translation>
    </message>
    <message>
        <source>the catalogue is not open</source>
        <translation>le catalogue n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionMenu</name>
    <message>
        <source>&amp;Collection</source>
        <translation>&amp;Collection</translation>
    </message>
    <message>
        <source>&amp;Find Card…</source>
        <translation>&amp;Chercher une carte…</translation>
    </message>
    <message>
        <source>Show &amp;All Cards</source>
        <translation>Afficher &amp;toutes les cartes</translation>
    </message>
    <message>
        <source>Show &amp;Caught Cards</source>
        <translation>Afficher les cartes &amp;attrapées</translation>
    </message>
    <message>
        <source>Show &amp;Missing Cards</source>
        <translation>Afficher les cartes &amp;manquantes</translation>
    </message>
    <message>
        <source>Collection &amp;Report…</source>
        <translation>&amp;Bilan de la collection…</translation>
    </message>
    <message>
        <source>&amp;Export to CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Import from CSV…</source>
        <translation>&amp;Importer du CSV…</translation>
    </message>
    <message>
        <source>The card %1 is not among the cards shown now.</source>
        <translation>La carte %1 n&apos;est pas parmi les cartes affichées.</translation>
    </message>
    <message>
        <source>Export Co&amp;pies to CSV…</source>
        <translation>Exporter les exem&amp;plaires en CSV…</translation>
    </message>
    <message>
        <source>Import Copie&amp;s from CSV…</source>
        <translation>Importer les exemplaires &amp;du CSV…</translation>
    </message>
</context>
<context>
    <name>browser::collection::CollectionTools</name>
    <message>
        <source>Importing %1…</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Writing the collection report…</source>
        <translation>Écriture du bilan de la collection…</translation>
    </message>
    <message>
        <source>The collection report could not be written:
%1</source>
        <translation>Le bilan de la collection n&apos;a pas pu être écrit&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read.</source>
        <translation>Le bilan de la collection %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Zelviro collection.csv</source>
        <translation>Collection Zelviro.csv</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Writing %1…</source>
        <translation>Écriture de %1…</translation>
    </message>
    <message>
        <source>The export was cancelled: no file was written.</source>
        <translation>L&apos;export a été annulé&#xa0;: aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The cards could not be exported to %1:
%2</source>
        <translation>Les cartes n&apos;ont pas pu être exportées vers %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The catalogue is read-only: nothing can be imported into it.</source>
        <translation>Le catalogue est en lecture seule&#xa0;: rien ne peut y être importé.</translation>
    </message>
    <message>
        <source>Import from CSV</source>
        <translation>Importer du CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file %1 cannot be imported:
%2

Nothing was changed.</source>
        <translation>Le fichier %1 ne peut pas être importé&#xa0;:
%2

Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Write these changes to the catalogue?</source>
        <translation>Écrire ces changements dans le catalogue&#xa0;?</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was changed.</source>
        <translation>L&apos;importation a été annulée&#xa0;: rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>The file %1 could not be imported:
%2

Nothing was changed.</source>
        <translation>Le fichier %1 n&apos;a pas pu être importé&#xa0;:
%2

Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>The file %1 has 1 row of cards.</source>
        <translation>Le fichier %1 a 1 ligne de cartes.</translation>
    </message>
    <message>
        <source>The file %1 has %2 rows of cards.</source>
        <translation>Le fichier %1 a %2 lignes de cartes.</translation>
    </message>
    <message>
        <source>It changes 1 card.</source>
        <translation>Il change 1 carte.</translation>
    </message>
    <message>
        <source>It changes %1 cards.</source>
        <translation>Il change %1 cartes.</translation>
    </message>
    <message>
        <source>1 row says what its card holds already.</source>
        <translation>1 ligne dit ce que sa carte contient déjà.</translation>
    </message>
    <message>
        <source>%1 rows say what their cards hold already.</source>
        <translation>%1 lignes disent ce que leurs cartes contiennent déjà.</translation>
    </message>
    <message>
        <source>1 row is left out:</source>
        <translation>1 ligne est laissée de côté&#xa0;:</translation>
    </message>
    <message>
        <source>%1 rows are left out:</source>
        <translation>%1 lignes sont laissées de côté&#xa0;:</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… et %1 de plus.</translation>
    </message>
    <message>
        <source>1 card written to %1.</source>
        <translation>1 carte écrite dans %1.</translation>
    </message>
    <message>
        <source>%1 cards written to %2.</source>
        <translation>%1 cartes écrites dans %2.</translation>
    </message>
    <message>
        <source>1 card changed.</source>
        <translation>1 carte changée.</translation>
    </message>
    <message>
        <source>%1 cards changed.</source>
        <translation>%1 cartes changées.</translation>
    </message>
    <message>
        <source>1 row is refused:</source>
        <translation>1 ligne est refusée&#xa0;:</translation>
    </message>
    <message>
        <source>%1 rows are refused:</source>
        <translation>%1 lignes sont refusées&#xa0;:</translation>
    </message>
    <message>
        <source>The file %1 holds 1 copy.</source>
        <translation>Le fichier %1 contient 1 exemplaire.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of 1 card.</source>
        <translation>Le fichier %1 contient %2 exemplaires d&apos;une carte.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 copies of %3 cards.</source>
        <translation>Le fichier %1 contient %2 exemplaires de %3 cartes.</translation>
    </message>
    <message>
        <source>The catalogue has no table of copies yet: it gains one beside the card table, which stays as it is.</source>
        <translation>Le catalogue n&apos;a pas encore de table des exemplaires&#xa0;: il en reçoit une à côté de la table des cartes, qui reste telle quelle.</translation>
    </message>
    <message>
        <source>No copies are recorded of these cards yet.</source>
        <translation>Aucun exemplaire de ces cartes n&apos;est encore enregistré.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the 1 copy recorded of these cards now.</source>
        <translation>Les exemplaires du fichier remplacent le seul exemplaire enregistré de ces cartes.</translation>
    </message>
    <message>
        <source>The file&apos;s copies take the place of the %1 copies recorded of these cards now.</source>
        <translation>Les exemplaires du fichier remplacent les %1 exemplaires enregistrés de ces cartes.</translation>
    </message>
    <message>
        <source>The copies of other cards stay as they are.</source>
        <translation>Les exemplaires des autres cartes restent tels quels.</translation>
    </message>
    <message>
        <source>Zelviro copies.csv</source>
        <translation>Exemplaires Zelviro.csv</translation>
    </message>
    <message>
        <source>Export Copies to CSV</source>
        <translation>Exporter les exemplaires en CSV</translation>
    </message>
    <message>
        <source>The copies could not be exported to %1:
%2</source>
        <translation>Les exemplaires n&apos;ont pas pu être exportés vers %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>1 copy written to %1.</source>
        <translation>1 exemplaire écrit dans %1.</translation>
    </message>
    <message>
        <source>%1 copies written to %2.</source>
        <translation>%1 exemplaires écrits dans %2.</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out.</source>
        <translation>1 exemplaire d&apos;une carte qui n&apos;est plus dans le catalogue a été laissé de côté.</translation>
    </message>
    <message>
        <source>%1 copies of cards no longer in the catalogue were left out.</source>
        <translation>%1 exemplaires de cartes qui ne sont plus dans le catalogue ont été laissés de côté.</translation>
    </message>
    <message>
        <source>Import Copies from CSV</source>
        <translation>Importer les exemplaires du CSV</translation>
    </message>
    <message>
        <source>The file %1 holds no copies.</source>
        <translation>Le fichier %1 ne contient aucun exemplaire.</translation>
    </message>
    <message>
        <source>Record these copies in the catalogue?</source>
        <translation>Enregistrer ces exemplaires dans le catalogue&#xa0;?</translation>
    </message>
    <message>
        <source>1 copy recorded.</source>
        <translation>1 exemplaire enregistré.</translation>
    </message>
    <message>
        <source>%1 copies recorded.</source>
        <translation>%1 exemplaires enregistrés.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesDialog</name>
    <message>
        <source>Copies of %1</source>
        <translation>Exemplaires de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Cop&amp;ies recorded:</source>
        <translation>E&amp;xemplaires enregistrés&#xa0;:</translation>
    </message>
    <message>
        <source>Copies recorded</source>
        <translation>Exemplaires enregistrés</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Acquired</source>
        <translation>Acquis le</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>&amp;Remove…</source>
        <translation>&amp;Retirer…</translation>
    </message>
    <message>
        <source>The catalogue cannot be written: its copies are shown here, but none can be added, changed or removed.</source>
        <translation>Le catalogue ne peut pas être écrit&#xa0;: ses exemplaires sont affichés ici, mais aucun ne peut être ajouté, modifié ou retiré.</translation>
    </message>
    <message>
        <source>No catalogue is open.</source>
        <translation>Aucun catalogue n&apos;est ouvert.</translation>
    </message>
    <message>
        <source>The copies could not be read.</source>
        <translation>Les exemplaires n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>No copy of this card is recorded.</source>
        <translation>Aucun exemplaire de cette carte n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>1 copy of this card is recorded.</source>
        <translation>1 exemplaire de cette carte est enregistré.</translation>
    </message>
    <message>
        <source>%L1 copies of this card are recorded.</source>
        <translation>%L1 exemplaires de cette carte sont enregistrés.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; is empty.</source>
        <translation>Exemplaires enregistrés&#xa0;: %L1. «&#xa0;Combien&#xa0;?&#xa0;» est vide.</translation>
    </message>
    <message>
        <source>Copies recorded: %L1. &quot;How Many?&quot; says %2.</source>
        <translation>Exemplaires enregistrés&#xa0;: %L1. «&#xa0;Combien&#xa0;?&#xa0;» indique %2.</translation>
    </message>
    <message>
        <source>Tick &quot;Caught it?&quot; in the window to set &quot;How Many?&quot;.</source>
        <translation>Cochez «&#xa0;Attrapé&#xa0;?&#xa0;» dans la fenêtre pour régler «&#xa0;Combien&#xa0;?&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;Set &quot;How Many?&quot; to %1</source>
        <translation>&amp;Passer «&#xa0;Combien&#xa0;?&#xa0;» à %1</translation>
    </message>
    <message>
        <source>This is the first copy recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot;. To keep it, the catalogue gains a table of copies beside its cards; the cards stay as they are, and earlier versions of the program still open the catalogue.

Add the table of copies to the catalogue?</source>
        <translation>C&apos;est le premier exemplaire enregistré dans le catalogue «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;». Pour le garder, le catalogue reçoit une table des exemplaires à côté de ses cartes&#xa0;; les cartes restent telles quelles, et les versions précédentes du programme ouvrent toujours le catalogue.

Ajouter la table des exemplaires au catalogue&#xa0;?</translation>
    </message>
    <message>
        <source>The copy could not be saved:
%1</source>
        <translation>L&apos;exemplaire n&apos;a pas pu être enregistré&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Remove this copy (%1) from the copies of %2?</source>
        <translation>Retirer cet exemplaire (%1) des exemplaires de «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The copy could not be removed:
%1</source>
        <translation>L&apos;exemplaire n&apos;a pas pu être retiré&#xa0;:
%1</translation>
    </message>
    <message>
        <source>&quot;How Many?&quot; now says %1; it is saved when you leave the card.</source>
        <translation>«&#xa0;Combien&#xa0;?&#xa0;» indique maintenant %1&#xa0;; la valeur est enregistrée quand vous quittez la carte.</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopiesTool</name>
    <message>
        <source>C&amp;opies of This Card…</source>
        <translation>E&amp;xemplaires de cette carte…</translation>
    </message>
</context>
<context>
    <name>browser::collection::CopyEditor</name>
    <message>
        <source>Add a Copy of %1</source>
        <translation>Ajouter un exemplaire de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Change a Copy of %1</source>
        <translation>Modifier un exemplaire de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>PSA, BGS, CGC…</source>
        <translation>PSA, BGS, CGC…</translation>
    </message>
    <message>
        <source>9, 9.5, 10…</source>
        <translation>9&#xa0;; 9,5&#xa0;; 10…</translation>
    </message>
    <message>
        <source>for example %1</source>
        <translation>par exemple %1</translation>
    </message>
    <message>
        <source>&amp;Edition:</source>
        <translation>É&amp;dition&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;ondition:</source>
        <translation>É&amp;tat&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Grading company:</source>
        <translation>&amp;Société de notation&#xa0;:</translation>
    </message>
    <message>
        <source>G&amp;rade:</source>
        <translation>&amp;Note&#xa0;:</translation>
    </message>
    <message>
        <source>Ac&amp;quired on:</source>
        <translation>Acq&amp;uis le&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Paid:</source>
        <translation>&amp;Payé&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Write it as %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date. Écrivez-la ainsi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of zero or more. Write it as %2, with at most four decimals.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un montant de zéro ou plus. Écrivez-le ainsi&#xa0;: %2, avec quatre décimales au plus.</translation>
    </message>
</context>
<context>
    <name>browser::collection::FindCardBox</name>
    <message>
        <source>Find Card</source>
        <translation>Chercher une carte</translation>
    </message>
    <message>
        <source>&amp;Name, or a part of it:</source>
        <translation>&amp;Nom, ou une partie&#xa0;:</translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation>Nom à chercher</translation>
    </message>
    <message>
        <source>Pikachu, char, poké…</source>
        <translation>Pikachu, sala, poké…</translation>
    </message>
    <message>
        <source>In the &amp;whole catalogue</source>
        <translation>Dans &amp;tout le catalogue</translation>
    </message>
    <message>
        <source>Find among all cards, not only those the window shows; going to a card then shows Full Zelviro</source>
        <translation>Chercher parmi toutes les cartes, pas seulement celles que montre la fenêtre&#xa0;; aller à une carte affiche alors «&#xa0;Tout Zelviro&#xa0;»</translation>
    </message>
    <message>
        <source>Cards found</source>
        <translation>Cartes trouvées</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <source>%1 — %2 %3</source>
        <translation>%1 – %2 %3</translation>
    </message>
    <message>
        <source>The names cannot be read: %1</source>
        <translation>Les noms ne peuvent pas être lus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Type a name, or a part of it.</source>
        <translation>Tapez un nom, ou une partie.</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>No card&apos;s name holds this.</source>
        <translation>Aucun nom de carte ne contient cela.</translation>
    </message>
    <message>
        <source>No card shown holds this in its name; try the whole catalogue.</source>
        <translation>Aucune carte affichée ne contient cela dans son nom&#xa0;; essayez tout le catalogue.</translation>
    </message>
    <message>
        <source>%1 of %2 cards listed: type more of the name.</source>
        <translation>%1 cartes listées sur %2&#xa0;: tapez davantage du nom.</translation>
    </message>
    <message>
        <source>%1 found so far…</source>
        <translation>%1 trouvées pour l&apos;instant…</translation>
    </message>
    <message>
        <source>1 card found.</source>
        <translation>1 carte trouvée.</translation>
    </message>
    <message>
        <source>%1 cards found.</source>
        <translation>%1 cartes trouvées.</translation>
    </message>
</context>
<context>
    <name>browser::collection::ReportWindow</name>
    <message>
        <source>Collection Report</source>
        <translation>Bilan de la collection</translation>
    </message>
    <message>
        <source>Collection report</source>
        <translation>Bilan de la collection</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>the journal could not be played back</source>
        <translation>le journal n&apos;a pas pu être rejoué</translation>
    </message>
    <message>
        <source>it names another file (a super-journal) that it would have deleted</source>
        <translation>il nomme un autre fichier (un super-journal) qu&apos;il aurait supprimé</translation>
    </message>
    <message>
        <source>the catalogue cannot be read to try the journal on a copy</source>
        <translation>le catalogue ne peut pas être lu pour essayer le journal sur une copie</translation>
    </message>
</context>
<context>
    <name>catalogue::CardTableScreening</name>
    <message>
        <source>its card table (%1) is a view, which keeps nothing written to it</source>
        <translation>sa table des cartes (%1) est une vue, qui ne garde rien de ce qu&apos;on y écrit</translation>
    </message>
    <message>
        <source>its card table (%1) is a virtual table (module %2), which need not store what is written to it</source>
        <translation>sa table des cartes (%1) est une table virtuelle (module %2), qui n&apos;a pas à garder ce qu&apos;on y écrit</translation>
    </message>
</context>
<context>
    <name>catalogue::CatalogueDatabase</name>
    <message>
        <source>another program changed the card since it was shown</source>
        <translation>un autre programme a modifié la carte depuis qu&apos;elle est affichée</translation>
    </message>
    <message>
        <source>the name of its journal (&quot;%1&quot;) is taken by a link to a file that is not there, so no change can be saved</source>
        <translation>le nom de son journal («&#xa0;%1&#xa0;») est pris par un lien vers un fichier qui n&apos;existe pas, si bien qu&apos;aucune modification ne peut être enregistrée</translation>
    </message>
    <message>
        <source>its write-ahead log (&quot;%1&quot;) cannot be folded into it (%2), so a change saved now would be kept in the log only, which a copy of the catalogue file alone lacks; the log and its index stay beside the catalogue as they are</source>
        <translation>son journal d&apos;écriture anticipée («&#xa0;%1&#xa0;») ne peut pas y être intégré (%2)&#xa0;: une modification enregistrée maintenant ne serait gardée que dans ce journal, qui manque à une simple copie du fichier catalogue&#xa0;; le journal et son index restent tels quels à côté du catalogue</translation>
    </message>
    <message>
        <source>the catalogue file was replaced or removed while the program had it open; close the program and start it again to open the file that is there now</source>
        <translation>le fichier catalogue a été remplacé ou supprimé pendant que le programme l&apos;avait ouvert&#xa0;; fermez le programme et relancez-le pour ouvrir le fichier qui s&apos;y trouve maintenant</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyEditions</name>
    <message>
        <source>1st Edition</source>
        <translation>1re édition</translation>
    </message>
    <message>
        <source>Shadowless</source>
        <translation>Sans ombre</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitée</translation>
    </message>
    <message>
        <source>4th Print (UK 2000)</source>
        <translation>4e impression (R.-U. 2000)</translation>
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
        <translation>Légèrement jouée</translation>
    </message>
    <message>
        <source>Moderately Played</source>
        <translation>Moyennement jouée</translation>
    </message>
    <message>
        <source>Heavily Played</source>
        <translation>Très jouée</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Abîmée</translation>
    </message>
    <message>
        <source>The edition of the copy is missing.</source>
        <translation>L&apos;édition de l&apos;exemplaire manque.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edition of the set %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une édition de la série %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a condition this program knows.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un état que ce programme connaît.</translation>
    </message>
    <message>
        <source>A grade needs both the grading company and the grade.</source>
        <translation>Une note demande à la fois la société de notation et la note.</translation>
    </message>
    <message>
        <source>The amount paid is not a number of zero or more.</source>
        <translation>Le montant payé n&apos;est pas un nombre positif ou nul.</translation>
    </message>
    <message>
        <source>A text of the copy is longer than %1 characters.</source>
        <translation>Un texte de l&apos;exemplaire dépasse %1&#xa0;caractères.</translation>
    </message>
</context>
<context>
    <name>catalogue::CopyTable</name>
    <message>
        <source>its table of copies (%1) is a view</source>
        <translation>sa table des exemplaires (%1) est une vue</translation>
    </message>
    <message>
        <source>its table of copies has the trigger %1</source>
        <translation>sa table des exemplaires a le déclencheur %1</translation>
    </message>
    <message>
        <source>its table of copies (%1) is a virtual table</source>
        <translation>sa table des exemplaires (%1) est une table virtuelle</translation>
    </message>
    <message>
        <source>its table of copies (%1) is not the one this program makes (its columns, constraints or conflict rules differ)</source>
        <translation>sa table des exemplaires (%1) n&apos;est pas celle que crée ce programme (ses colonnes, contraintes ou règles de conflit diffèrent)</translation>
    </message>
    <message>
        <source>its table of copies has the index %1, which this program does not make</source>
        <translation>sa table des exemplaires a l&apos;index %1, que ce programme ne crée pas</translation>
    </message>
    <message>
        <source>its table of copies has a schema entry of the kind %1</source>
        <translation>sa table des exemplaires a une entrée de schéma du type %1</translation>
    </message>
    <message>
        <source>its table of copies cannot be read (%1)</source>
        <translation>sa table des exemplaires ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <source>it has an index of a table of copies that is not there</source>
        <translation>il a un index d&apos;une table des exemplaires qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>its table of copies lacks the index this program makes with it</source>
        <translation>il manque à sa table des exemplaires l&apos;index que ce programme crée avec elle</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>«&#xa0;%1 --help&#xa0;» en dit plus.
</translation>
    </message>
</context>
<context>
    <name>frmZelviro</name>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; is read-only: changes cannot be saved.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» est en lecture seule&#xa0;: les modifications ne peuvent pas être enregistrées.

Vous pouvez parcourir les cartes&#xa0;; les cases «&#xa0;Attrapé&#xa0;?&#xa0;» et «&#xa0;Combien&#xa0;?&#xa0;» restent désactivées.</translation>
    </message>
    <message>
        <source>The selection &quot;%1&quot; could not be made:
%2

The cards shown before stay.</source>
        <translation>La sélection «&#xa0;%1&#xa0;» n&apos;a pas pu être faite&#xa0;:
%2

Les cartes affichées jusqu&apos;ici restent.</translation>
    </message>
    <message>
        <source>Zelviro TCG</source>
        <translation>Zelviro TCG</translation>
    </message>
    <message>
        <source>Scroll through Selected Zelviro</source>
        <translation>Parcourir la sélection</translation>
    </message>
    <message>
        <source>Choose a Pokemon</source>
        <translation>Choisir un Pokémon</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Caught Recordset</source>
        <translation>Cartes attrapées</translation>
    </message>
    <message>
        <source>© 2026 the Zelviro TCG developers</source>
        <translation>© 2026 les développeurs de Zelviro TCG</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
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
        <source>&amp;Help Contents</source>
        <translation>&amp;Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Enter Number of Cards you have</source>
        <translation>Saisissez le nombre de cartes que vous possédez</translation>
    </message>
    <message>
        <source>Pokemon Info</source>
        <translation>Infos Pokémon</translation>
    </message>
    <message>
        <source>TCG Card Info</source>
        <translation>Infos carte</translation>
    </message>
    <message>
        <source>The catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be written: %3.

You can browse the cards; the Caught it? box and the How Many? box stay disabled.</source>
        <translation>Le catalogue «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» ne peut pas être écrit&#xa0;: %3.

Vous pouvez parcourir les cartes&#xa0;; les cases «&#xa0;Attrapé&#xa0;?&#xa0;» et «&#xa0;Combien&#xa0;?&#xa0;» restent désactivées.</translation>
    </message>
    <message>
        <source>The copies recorded in the catalogue &quot;%1&quot; in the folder &quot;%2&quot; cannot be used: %3.

You can browse and save the cards as ever; the copies are left as they are.</source>
        <translation>Les exemplaires enregistrés dans le catalogue «&#xa0;%1&#xa0;» du dossier «&#xa0;%2&#xa0;» ne peuvent pas être utilisés&#xa0;: %3.

Vous pouvez parcourir et enregistrer les cartes comme toujours&#xa0;; les exemplaires restent tels quels.</translation>
    </message>
</context>
<context>
    <name>picture</name>
    <message>
        <source>The picture is not shown: it refers to other files.</source>
        <translation>L&apos;image n&apos;est pas affichée&#xa0;: elle renvoie à d&apos;autres fichiers.</translation>
    </message>
    <message>
        <source>The picture is not shown: it took too long to read.</source>
        <translation>L&apos;image n&apos;est pas affichée&#xa0;: sa lecture a pris trop de temps.</translation>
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
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>zelviro</name>
    <message>
        <source>option &apos;%1&apos; takes one value and no other argument</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» prend une valeur et aucun autre argument</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option «&#xa0;%1&#xa0;» demande une valeur</translation>
    </message>
    <message>
        <source>
zelviro [OPTION...] FOLDER opens the catalogue Zelviro2.mdb of FOLDER instead, as if
the program were started there: the help file and the card pictures are FOLDER&apos;s too.
</source>
        <translation>
zelviro [OPTION...] DOSSIER ouvre à la place le catalogue Zelviro2.mdb de
DOSSIER, comme si le programme y était lancé&#xa0;: le fichier d&apos;aide et les images
des cartes sont aussi ceux de DOSSIER.
</translation>
    </message>
    <message>
        <source>takes one folder at most</source>
        <translation>prend un dossier au plus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a file: give the folder that holds the catalogue (it is always the folder&apos;s Zelviro2.mdb)</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier&#xa0;: donnez le dossier qui contient le catalogue (c&apos;est toujours le Zelviro2.mdb du dossier)</translation>
    </message>
    <message>
        <source>there is no folder &apos;%1&apos;</source>
        <translation>il n&apos;y a pas de dossier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>zelviro: cannot enter the folder %1
</source>
        <translation>zelviro&#xa0;: impossible d&apos;entrer dans le dossier %1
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
        <translation>usage&#xa0;: zelviro [--help] [--version]
        zelviro --ask-make-catalogue DOSSIER | --launcher-message TEXTE
        zelviro --launcher-report FICHIER

Ouvre la fenêtre de Zelviro TCG sur le catalogue Zelviro2.mdb du répertoire de
travail. zelviro-launcher la lance dans le dossier propre au collectionneur,
$XDG_DATA_HOME/zelviro (~/.local/share/zelviro quand XDG_DATA_HOME n&apos;est pas
défini).

  --help     afficher ce texte
  --version  afficher la version
  --ask-make-catalogue DOSSIER
             pour zelviro-launcher&#xa0;: demander s&apos;il faut créer le catalogue
             d&apos;exemple dans DOSSIER&#xa0;; code de sortie 0 oui, 1 non
  --launcher-message TEXTE
             pour zelviro-launcher&#xa0;: afficher TEXTE dans une boîte de message
  --launcher-report FICHIER
             pour zelviro-launcher&#xa0;: afficher le bilan FICHIER dans le
             navigateur du bureau, sinon dans une fenêtre du programme

Les options propres à Qt (-platform, -style, -session, ...) sont acceptées
aussi.

SIGTERM, SIGINT et SIGHUP ferment la fenêtre comme sa case de fermeture, en
enregistrant d&apos;abord la modification à l&apos;écran&#xa0;; une modification qui ne peut
alors pas être enregistrée est signalée sur la sortie d&apos;erreur.

Code de sortie&#xa0;: 0 quand la fenêtre est fermée, 1 quand le catalogue ne peut pas
être ouvert, 2 arguments erronés, 3 arrêt par un signal avec une modification
qui n&apos;a pas pu être enregistrée.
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
        <translation>usage&#xa0;: zelviro-import [OPTIONS] [--] ANCIEN.mdb NOUVEAU.sqlite
Convertit chaque table d&apos;un fichier Microsoft Access (Jet 3, Jet 4 ou ACE) en un
nouveau fichier SQLite. Le fichier Access est seulement lu. NOUVEAU.sqlite
n&apos;apparaît qu&apos;une fois complet et vérifié. Le fichier Access est lu dans un
processus enfant tenu à une limite de mémoire et de temps processeur fixée
d&apos;après le fichier (256 Mio + 8 x sa taille&#xa0;; 5 s + 1 s par Mio)&#xa0;; un fichier
qui fait planter, boucler ou déborder le lecteur est signalé comme endommagé.

  --force               remplacer un NOUVEAU.sqlite existant
  --progress            nommer chaque table pendant sa lecture
  --verbose             laisser passer sur stderr les avertissements du lecteur
                        Access
  --time-limit SECONDS  s&apos;arrêter après ce nombre de secondes en tout (code de
                        sortie 3)
  --parent-pid PID      finir quand le processus PID, qui a lancé celui-ci,
                        finit
  --help                afficher ce texte
  --version             afficher la version

Code de sortie&#xa0;: 0 converti, 1 non converti (la raison sur stderr), 2 erreur
d&apos;usage, 3 limite de temps.
</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id</source>
        <translation>--parent-pid demande un numéro de processus</translation>
    </message>
    <message>
        <source>--parent-pid needs a process id, not &quot;%1&quot;</source>
        <translation>--parent-pid demande un numéro de processus, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds</source>
        <translation>--time-limit demande un nombre de secondes</translation>
    </message>
    <message>
        <source>--time-limit needs a number of seconds from 1 to 86400, not &quot;%1&quot;</source>
        <translation>--time-limit demande un nombre de secondes de 1 à 86400, pas «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>give the Access file and the new file</source>
        <translation>donnez le fichier Access et le nouveau fichier</translation>
    </message>
    <message>
        <source>too many file names</source>
        <translation>trop de noms de fichiers</translation>
    </message>
    <message>
        <source>zelviro-import: the program that started the conversion has ended
</source>
        <translation>zelviro-import&#xa0;: le programme qui a lancé la conversion s&apos;est terminé
</translation>
    </message>
    <message>
        <source>Converted &quot;%1&quot; (%2) to &quot;%3&quot;: %L4 tables, %L5 rows.
</source>
        <translation>«&#xa0;%1&#xa0;» (%2) converti en «&#xa0;%3&#xa0;»&#xa0;: %L4 tables, %L5 lignes.
</translation>
    </message>
    <message>
        <source>  table &quot;%1&quot;: %L2 rows, %L3 indexes
</source>
        <translation>  table «&#xa0;%1&#xa0;»&#xa0;: %L2 lignes, %L3 index
</translation>
    </message>
    <message>
        <source>  note: %1
</source>
        <translation>  remarque&#xa0;: %1
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>zelviro-launcher</name>
    <message>
        <source>usage: zelviro-launcher [--report | --help | --version]</source>
        <translation>usage&#xa0;: zelviro-launcher [--report | --help | --version]</translation>
    </message>
    <message>
        <source>There is no Zelviro TCG catalogue in %1 yet.

Make the sample catalogue there? It holds the 228 cards of the Base, Jungle and Fossil sets, with a drawn picture for every card.</source>
        <translation>Il n&apos;y a pas encore de catalogue Zelviro TCG dans %1.

Y créer le catalogue d&apos;exemple&#xa0;? Il contient les 228 cartes des extensions Set de base, Jungle et Fossile, avec une image dessinée pour chaque carte.</translation>
    </message>
    <message>
        <source>There is no Zelviro TCG catalogue in %1 yet, and no way to ask whether to make the sample catalogue there (no question box could be shown, and there is no terminal): nothing was made. Run zelviro-launcher in a terminal to be asked, or zelviro-make-catalogue to make it.</source>
        <translation>Il n&apos;y a pas encore de catalogue Zelviro TCG dans %1, et aucun moyen de demander s&apos;il faut y créer le catalogue d&apos;exemple (aucune boîte de question n&apos;a pu s&apos;afficher, et il n&apos;y a pas de terminal)&#xa0;: rien n&apos;a été créé. Lancez zelviro-launcher dans un terminal pour qu&apos;on vous le demande, ou zelviro-make-catalogue pour le créer.</translation>
    </message>
    <message>
        <source>The sample catalogue could not be made in %1:</source>
        <translation>Le catalogue d&apos;exemple n&apos;a pas pu être créé dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot open the folder %1.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1.</translation>
    </message>
    <message>
        <source>The collection report could not be written:</source>
        <translation>Le bilan de la collection n&apos;a pas pu être écrit&#xa0;:</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[o/N]</translation>
    </message>
    <message>
        <source>yY</source>
        <translation>oOyY</translation>
    </message>
    <message>
        <source>Try &apos;zelviro-launcher --help&apos; for more information.</source>
        <translation>«&#xa0;zelviro-launcher --help&#xa0;» en dit plus.</translation>
    </message>
    <message>
        <source>one option at most</source>
        <translation>une option au plus</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>takes no file name: it runs the program in %1</source>
        <translation>ne prend pas de nom de fichier&#xa0;: il lance le programme dans %1</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser could be started (xdg-open is not installed).</source>
        <translation>Le bilan de la collection est dans %1, mais aucun navigateur n&apos;a pu être lancé (xdg-open n&apos;est pas installé).</translation>
    </message>
    <message>
        <source>The collection report is in %1, but no browser showed it (xdg-open ended with status %2: no browser is set, or it could not be started).</source>
        <translation>Le bilan de la collection est dans %1, mais aucun navigateur ne l&apos;a affiché (xdg-open s&apos;est terminé avec le code %2&#xa0;: aucun navigateur n&apos;est configuré, ou il n&apos;a pas pu être lancé).</translation>
    </message>
    <message>
        <source>The collection report %1 cannot be read, and no browser showed it.</source>
        <translation>Le bilan de la collection %1 ne peut pas être lu, et aucun navigateur ne l&apos;a affiché.</translation>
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
        <translation>Lance Zelviro TCG dans le dossier du catalogue du collectionneur,
%1
et, s&apos;il n&apos;y a pas encore de catalogue, propose d&apos;y créer le catalogue d&apos;exemple.

  --report   écrire le bilan de la collection de ce catalogue, report.html dans
             le même dossier, et l&apos;ouvrir dans le navigateur du bureau
             (ou dans une fenêtre du programme si aucun navigateur ne répond)
  --help     afficher ce texte
  --version  afficher la version

Code de sortie&#xa0;: 0 fait (ou pas de catalogue voulu), 1 échec (ou aucun moyen de
demander s&apos;il faut le créer&#xa0;: ni écran ni terminal), 2 arguments erronés.</translation>
    </message>
</context>
<context>
    <name>zelviro-make-catalogue</name>
    <message>
        <source>--large needs a whole number of cards from 1 to %1, not &quot;%2&quot;</source>
        <translation>--large demande un nombre entier de cartes de 1 à %1, pas «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>--large is given twice</source>
        <translation>--large est donné deux fois</translation>
    </message>
    <message>
        <source>--rows is given twice</source>
        <translation>--rows est donné deux fois</translation>
    </message>
    <message>
        <source>--rows needs the name of a CSV file</source>
        <translation>--rows demande le nom d&apos;un fichier CSV</translation>
    </message>
    <message>
        <source>no FOLDER given</source>
        <translation>aucun DOSSIER donné</translation>
    </message>
    <message>
        <source>one FOLDER expected, %1 given: &quot;%2&quot;</source>
        <translation>un DOSSIER attendu, %1 donnés&#xa0;: «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>the FOLDER name is empty</source>
        <translation>le nom du DOSSIER est vide</translation>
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
        <translation>usage&#xa0;: zelviro-make-catalogue [--replace] [--large [N]] [--rows FICHIER.csv]
                               DOSSIER

Crée un catalogue d&apos;exemple dans DOSSIER (créé s&apos;il manque)&#xa0;: Zelviro2.mdb avec
les cartes des extensions Set de base, Jungle et Fossile, une image dessinée
pour chaque carte sous pictures/, et le texte d&apos;aide zelvirotcg.txt.

  --replace           remplacer un Zelviro2.mdb existant&#xa0;; sans cette option, un
                      catalogue existant est laissé tel quel et rien ne change
                      dans DOSSIER
  --large [N]         créer N cartes (par défaut %1)&#xa0;: les lignes répétées
                      dans l&apos;ordre, les noms des copies suivantes numérotés
                      («&#xa0;Alakazam&#xa0;2&#xa0;», ...)&#xa0;; s&apos;écrit aussi --large=N
  --rows FICHIER.csv  prendre les lignes des cartes dans FICHIER.csv au lieu des
                      lignes intégrées
  --help              afficher ce texte
  --version           afficher la version du programme

Code de sortie&#xa0;: 0 créé, 1 non créé (un catalogue existant, une ligne erronée,
un échec d&apos;écriture), 2 arguments erronés.
</translation>
    </message>
    <message>
        <source>C_COUNT &quot;%1&quot; is not a whole number</source>
        <translation>C_COUNT «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is not a whole number</source>
        <translation>Caught «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; is not a path inside the catalogue folder</source>
        <translation>Z_PICTURE «&#xa0;%1&#xa0;» n&apos;est pas un chemin dans le dossier du catalogue</translation>
    </message>
    <message>
        <source>Z_PICTURE &quot;%1&quot; would overwrite the catalogue or the help file</source>
        <translation>Z_PICTURE «&#xa0;%1&#xa0;» écraserait le catalogue ou le fichier d&apos;aide</translation>
    </message>
    <message>
        <source>the rows file is empty</source>
        <translation>le fichier des lignes est vide</translation>
    </message>
    <message>
        <source>the rows are not text (they hold NUL bytes)</source>
        <translation>les lignes ne sont pas du texte (elles contiennent des octets NUL)</translation>
    </message>
    <message>
        <source>the rows are not UTF-8 text</source>
        <translation>les lignes ne sont pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the rows are not valid CSV after record %1: %2</source>
        <translation>les lignes ne sont pas du CSV valide après l&apos;enregistrement %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the rows cannot be read: %1</source>
        <translation>les lignes ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>the header names an unknown column &quot;%1&quot;</source>
        <translation>l&apos;en-tête nomme une colonne inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>l&apos;en-tête nomme deux fois la colonne %1</translation>
    </message>
    <message>
        <source>the header lacks column %1</source>
        <translation>il manque à l&apos;en-tête la colonne %1</translation>
    </message>
    <message>
        <source>card %1 has %2 fields, the header %3</source>
        <translation>la carte %1 a %2 champs, l&apos;en-tête %3</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the rows file holds a header but no card</source>
        <translation>le fichier des lignes contient un en-tête mais aucune carte</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>built-in rows</source>
        <translation>lignes intégrées</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 already exists; nothing was changed (give --replace to replace it)</source>
        <translation>%1 existe déjà&#xa0;; rien n&apos;a été changé (--replace le remplace)</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1: made %2 with %L3 cards, %L4 pictures and %5
</source>
        <translation>%1&#xa0;: %2 créé avec %L3 cartes, %L4 images et %5
</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make the card table: %1</source>
        <translation>impossible de créer la table des cartes&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot prepare the insert: %1</source>
        <translation>impossible de préparer l&apos;insertion&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot write card %1: %2</source>
        <translation>impossible d&apos;écrire la carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot commit the catalogue: %1</source>
        <translation>impossible de valider le catalogue&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot close %1</source>
        <translation>impossible de fermer %1</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1: %2</source>
        <translation>impossible de créer un fichier temporaire dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file in %1</source>
        <translation>impossible de créer un fichier temporaire dans %1</translation>
    </message>
    <message>
        <source>cannot remove the stale file %1</source>
        <translation>impossible de supprimer l&apos;ancien fichier %1</translation>
    </message>
    <message>
        <source>cannot put %1 in place: %2</source>
        <translation>impossible de mettre %1 en place&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot load the font %1 (Debian package fonts-dejavu-core)</source>
        <translation>impossible de charger la police %1 (paquet Debian fonts-dejavu-core)</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
</context>
<context>
    <name>zelviro-report</name>
    <message>
        <source>(no set)</source>
        <translation>(sans extension)</translation>
    </message>
    <message>
        <source>the catalogue has no card of set &quot;%1&quot;</source>
        <translation>le catalogue n&apos;a aucune carte de l&apos;extension «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) on line %4 cannot be written: %5</source>
        <translation>la carte %1 %2 (%3) de la ligne %4 ne peut pas être écrite&#xa0;: %5</translation>
    </message>
    <message>
        <source>card %1 %2 is no longer in the catalogue</source>
        <translation>la carte %1 %2 n&apos;est plus dans le catalogue</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the header names column %1 twice</source>
        <translation>l&apos;en-tête nomme deux fois la colonne %1</translation>
    </message>
    <message>
        <source>the header on line %1 lacks column %2</source>
        <translation>il manque à l&apos;en-tête de la ligne %1 la colonne %2</translation>
    </message>
    <message>
        <source>the row has %1 fields, the header %2</source>
        <translation>la ligne a %1 champs, l&apos;en-tête %2</translation>
    </message>
    <message>
        <source>%1 holds a NUL byte</source>
        <translation>%1 contient un octet NUL</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text</source>
        <translation>%1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>no card of set &quot;%1&quot; has card index &quot;%2&quot;</source>
        <translation>aucune carte de l&apos;extension «&#xa0;%1&#xa0;» n&apos;a le numéro «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 cards of set &quot;%2&quot; have card index &quot;%3&quot;</source>
        <translation>%1 cartes de l&apos;extension «&#xa0;%2&#xa0;» ont le numéro «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>the same card as line %1</source>
        <translation>la même carte que la ligne %1</translation>
    </message>
    <message>
        <source>Caught &quot;%1&quot; is neither a number nor true or false</source>
        <translation>Caught «&#xa0;%1&#xa0;» n&apos;est ni un nombre ni true ou false</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not a number</source>
        <translation>le nombre «&#xa0;%1&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>count &quot;%1&quot; is not between 0 and %2</source>
        <translation>le nombre «&#xa0;%1&#xa0;» n&apos;est pas entre 0 et %2</translation>
    </message>
    <message>
        <source>the catalogue %1 cannot be written</source>
        <translation>le catalogue %1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>caught %1 -&gt; %2</source>
        <translation>attrapée %1 -&gt; %2</translation>
    </message>
    <message>
        <source>count %1 -&gt; %2</source>
        <translation>nombre %1 -&gt; %2</translation>
    </message>
    <message>
        <source>  line %1: %2 %3 %4: %5
</source>
        <translation>  ligne %1&#xa0;: %2 %3 %4&#xa0;: %5
</translation>
    </message>
    <message>
        <source>  line %1: %2
</source>
        <translation>  ligne %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>Would change:
</source>
        <translation>Changerait&#xa0;:
</translation>
    </message>
    <message>
        <source>Changed:
</source>
        <translation>Changé&#xa0;:
</translation>
    </message>
    <message>
        <source>Would leave out:
</source>
        <translation>Laisserait de côté&#xa0;:
</translation>
    </message>
    <message>
        <source>Rows left out:
</source>
        <translation>Lignes laissées de côté&#xa0;:
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 to change, %L3 unchanged, %L4 to leave out (dry run: nothing was written)
</source>
        <translation>%L1 lignes&#xa0;: %L2 à changer, %L3 inchangées, %L4 à laisser de côté (essai&#xa0;: rien n&apos;a été écrit)
</translation>
    </message>
    <message>
        <source>%L1 rows: %L2 changed, %L3 unchanged, %L4 left out
</source>
        <translation>%L1 lignes&#xa0;: %L2 changées, %L3 inchangées, %L4 laissées de côté
</translation>
    </message>
    <message>
        <source>Nothing was changed: %1
</source>
        <translation>Rien n&apos;a été changé&#xa0;: %1
</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the page&apos;s language code</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>the card table read differently the second time; the file may be damaged</source>
        <translation>la table des cartes s&apos;est lue autrement la seconde fois&#xa0;; le fichier est peut-être endommagé</translation>
    </message>
    <message>
        <source>the report template is damaged: %1</source>
        <translation>le modèle du bilan est endommagé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report</source>
        <translation>Zelviro TCG – bilan de la collection</translation>
    </message>
    <message>
        <source>Zelviro TCG collection report: %1</source>
        <translation>Zelviro TCG – bilan de la collection&#xa0;: %1</translation>
    </message>
    <message>
        <source>%L1 set</source>
        <translation>%L1 extension</translation>
    </message>
    <message>
        <source>%L1 sets</source>
        <translation>%L1 extensions</translation>
    </message>
    <message>
        <source>Catalogue %1, %2</source>
        <translation>Catalogue %1, %2</translation>
    </message>
    <message>
        <source>%L1 of %L2 cards caught (%3%) in %4; copies held: %5</source>
        <translation>%L1 cartes attrapées sur %L2 (%3&#xa0;%) dans %4&#xa0;; exemplaires possédés&#xa0;: %5</translation>
    </message>
    <message>
        <source>Copies held: %1</source>
        <translation>Exemplaires possédés&#xa0;: %1</translation>
    </message>
    <message>
        <source>; caught without a count: %L1</source>
        <translation>&#xa0;; attrapées sans nombre&#xa0;: %L1</translation>
    </message>
    <message>
        <source>%L1 of %L2</source>
        <translation>%L1 sur %L2</translation>
    </message>
    <message>
        <source>cards caught (%1%)</source>
        <translation>cartes attrapées (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>%1% caught</source>
        <translation>%1&#xa0;% attrapées</translation>
    </message>
    <message>
        <source>Still missing: %L1</source>
        <translation>Encore manquantes&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Card index</source>
        <translation>Numéro de carte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Every card of this set is caught.</source>
        <translation>Toutes les cartes de cette extension sont attrapées.</translation>
    </message>
    <message>
        <source>cannot write the list</source>
        <translation>impossible d&apos;écrire la liste</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the list: %1</source>
        <translation>impossible de créer un fichier temporaire pour la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot keep the list of the import: %1</source>
        <translation>impossible de garder la liste de l&apos;importation&#xa0;: %1</translation>
    </message>
    <message>
        <source>--export needs one CSV file, and not beside --import</source>
        <translation>--export demande un fichier CSV, et pas avec --import</translation>
    </message>
    <message>
        <source>--import needs one CSV file, and not beside --export</source>
        <translation>--import demande un fichier CSV, et pas avec --export</translation>
    </message>
    <message>
        <source>--set needs one set name</source>
        <translation>--set demande un nom d&apos;extension</translation>
    </message>
    <message>
        <source>--catalogue needs one catalogue file</source>
        <translation>--catalogue demande un fichier catalogue</translation>
    </message>
    <message>
        <source>give at most one report file name</source>
        <translation>donnez au plus un nom de fichier pour le bilan</translation>
    </message>
    <message>
        <source>a report file name does not go with --export or --import</source>
        <translation>un nom de fichier de bilan ne va pas avec --export ou --import</translation>
    </message>
    <message>
        <source>--set goes with the report only</source>
        <translation>--set ne va qu&apos;avec le bilan</translation>
    </message>
    <message>
        <source>--dry-run goes with --import only</source>
        <translation>--dry-run ne va qu&apos;avec --import</translation>
    </message>
    <message>
        <source>%1 is the catalogue itself; give another file name</source>
        <translation>%1 est le catalogue lui-même&#xa0;; donnez un autre nom de fichier</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n&apos;a pas été écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2 (nothing was changed)</source>
        <translation>%1&#xa0;: %2 (rien n&apos;a été changé)</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 set
</source>
        <translation>%1&#xa0;: %L2 cartes attrapées sur %L3 dans %L4 extension
</translation>
    </message>
    <message>
        <source>%1: %L2 of %L3 cards caught in %L4 sets
</source>
        <translation>%1&#xa0;: %L2 cartes attrapées sur %L3 dans %L4 extensions
</translation>
    </message>
    <message>
        <source>%1: %L2 cards
</source>
        <translation>%1&#xa0;: %L2 cartes
</translation>
    </message>
    <message>
        <source>card %1 %2 (%3) in row %4 (line %5) cannot be written: %6</source>
        <translation>la carte %1 %2 (%3) de l&apos;enregistrement %4 (ligne %5) ne peut pas être écrite&#xa0;: %6</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3 %4 %5: %6
</source>
        <translation>  enregistrement %1 (ligne %2)&#xa0;: %3 %4 %5&#xa0;: %6
</translation>
    </message>
    <message>
        <source>  row %1 (line %2): %3
</source>
        <translation>  enregistrement %1 (ligne %2)&#xa0;: %3
</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>row %1 (line %2)</source>
        <translation>enregistrement %1 (ligne %2)</translation>
    </message>
    <message>
        <source>the copies in the catalogue cannot be used: %1</source>
        <translation>les exemplaires du catalogue ne peuvent pas être utilisés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation>%1&#xa0;: %L2</translation>
    </message>
    <message>
        <source>By condition: none</source>
        <translation>Par état&#xa0;: aucun</translation>
    </message>
    <message>
        <source>By condition: %1</source>
        <translation>Par état&#xa0;: %1</translation>
    </message>
    <message>
        <source>too large to add up</source>
        <translation>trop grand pour être additionné</translation>
    </message>
    <message>
        <source>Copies recorded: %L1</source>
        <translation>Exemplaires enregistrés&#xa0;: %L1</translation>
    </message>
    <message>
        <source>; of them of cards no longer in the catalogue: %L1</source>
        <translation>&#xa0;; dont de cartes qui ne sont plus dans le catalogue&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <source>Paid in all: %1</source>
        <translation>Payé en tout&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cards held per edition</source>
        <translation>Cartes possédées par édition</translation>
    </message>
    <message>
        <source>%1, %2: %L3 of %L4</source>
        <translation>%1, %2&#xa0;: %L3 sur %L4</translation>
    </message>
    <message>
        <source>Copies recorded of cards not caught: %L1</source>
        <translation>Exemplaires enregistrés de cartes non attrapées&#xa0;: %L1</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>its header lacks the columns %1</source>
        <translation>il manque à son en-tête les colonnes %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the column %1 is not UTF-8 text</source>
        <translation>la colonne %1 n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount of the form 1234.50 (a point, no grouping)</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un montant de la forme 1234.50 (un point, sans séparateur de milliers)</translation>
    </message>
    <message>
        <source>--export-copies and --import-copies need one CSV file, and go with --catalogue (and --import-copies with --dry-run) only</source>
        <translation>--export-copies et --import-copies demandent un fichier CSV et ne vont qu&apos;avec --catalogue (et --import-copies avec --dry-run)</translation>
    </message>
    <message>
        <source>--dry-run goes with --import or --import-copies only</source>
        <translation>--dry-run ne va qu&apos;avec --import ou --import-copies</translation>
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
        <translation>Usage&#xa0;: zelviro-report [--catalogue FICHIER] [--set SET] [BILAN.html]
        zelviro-report [--catalogue FICHIER] --export FICHIER.csv
        zelviro-report [--catalogue FICHIER] --import FICHIER.csv [--dry-run]
        zelviro-report [--catalogue FICHIER] --export-copies FICHIER.csv
        zelviro-report [--catalogue FICHIER] --import-copies FICHIER.csv
                       [--dry-run]

Travaille sur le catalogue Zelviro2.mdb du répertoire de travail, ou sur
FICHIER.

  BILAN.html        y écrire le bilan de la collection (report.html par
                    défaut)&#xa0;: pour chaque extension les cartes attrapées, les
                    exemplaires possédés et les cartes encore manquantes
  --set SET         le bilan d&apos;une seule extension (BASE, JUNGLE, ...)
  --export FICHIER  écrire toute la table des cartes en CSV, comme les lignes
                    d&apos;exemple&#xa0;; le texte est toujours de l&apos;UTF-8 valide (un
                    octet NUL, ou des octets qui ne sont pas de l&apos;UTF-8,
                    deviennent U+FFFD), et un texte qui commence par =, +, -, @,
                    une tabulation ou un retour chariot est écrit derrière une
                    apostrophe (&apos;), pour qu&apos;un tableur le prenne pour du texte
                    et ne l&apos;exécute jamais comme une formule
  --import FICHIER  relire Caught et C_COUNT depuis un tel fichier CSV, en
                    retrouvant les cartes par C_SET et C_CARD_INDEX
                    (l&apos;apostrophe de l&apos;export ôtée)&#xa0;; liste ce qui change et les
                    lignes laissées de côté, et écrit les changements en une
                    transaction. Seules ces quatre colonnes sont jugées&#xa0;; un
                    champ de plus de 64 Kio ou un enregistrement de plus de 1
                    Mio fait refuser tout le fichier, en nommant sa ligne
  --dry-run         avec --import&#xa0;: lister ce qui changerait et les lignes qui
                    seraient laissées de côté, sans rien écrire
  --export-copies FICHIER
                    écrire chaque exemplaire enregistré d&apos;une carte (édition,
                    état, note, acquisition, prix, remarque) en CSV, une ligne
                    par exemplaire repérée par C_SET et C_CARD_INDEX, selon les
                    règles de --export
  --import-copies FICHIER
                    relire un tel fichier&#xa0;: les cartes qu&apos;il nomme ont alors
                    exactement ses exemplaires. Tout ou rien&#xa0;: une ligne refusée
                    et rien n&apos;est écrit, chaque ligne refusée étant nommée. Avec
                    --dry-run, dire seulement ce qui serait enregistré
  --help            afficher ce texte
  --version         afficher la version du programme

Code de sortie&#xa0;: 0 fait (pour un essai&#xa0;: le fichier a été lu, même si des lignes
seraient laissées de côté), 1 échec (rien d&apos;écrit), 2 arguments erronés, 3
importé, mais des lignes du fichier ont été laissées de côté.
</translation>
    </message>
    <message>
        <source>%L1 rows refused:
  %2</source>
        <translation>%L1 lignes refusées&#xa0;:
  %2</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards would be recorded (dry run: nothing was written)
</source>
        <translation>%1&#xa0;: %L2 exemplaires de %L3 cartes seraient enregistrés (essai&#xa0;: rien n&apos;a été écrit)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of %L3 cards recorded
</source>
        <translation>%1&#xa0;: %L2 exemplaires de %L3 cartes enregistrés
</translation>
    </message>
    <message>
        <source>The catalogue would gain a table of copies.
</source>
        <translation>Le catalogue recevrait une table des exemplaires.
</translation>
    </message>
    <message>
        <source>The catalogue gained a table of copies.
</source>
        <translation>Le catalogue a reçu une table des exemplaires.
</translation>
    </message>
    <message>
        <source>%1: %L2 copies
</source>
        <translation>%1&#xa0;: %L2 exemplaires
</translation>
    </message>
    <message>
        <source>%L1 copies of cards no longer in the catalogue were left out
</source>
        <translation>%L1 exemplaires de cartes qui ne sont plus dans le catalogue ont été laissés de côté
</translation>
    </message>
    <message>
        <source>1 row refused:
  %1</source>
        <translation>1 ligne refusée :
  %1</translation>
    </message>
    <message>
        <source>%1: 1 copy would be recorded (dry run: nothing was written)
</source>
        <translation>%1 : 1 exemplaire serait enregistré (essai : rien n&apos;a été écrit)
</translation>
    </message>
    <message>
        <source>%1: 1 copy recorded
</source>
        <translation>%1 : 1 exemplaire enregistré
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card would be recorded (dry run: nothing was written)
</source>
        <translation>%1 : %L2 exemplaires d&apos;une carte seraient enregistrés (essai : rien n&apos;a été écrit)
</translation>
    </message>
    <message>
        <source>%1: %L2 copies of 1 card recorded
</source>
        <translation>%1 : %L2 exemplaires d&apos;une carte enregistrés
</translation>
    </message>
    <message>
        <source>%1: 1 copy
</source>
        <translation>%1 : 1 exemplaire
</translation>
    </message>
    <message>
        <source>1 copy of a card no longer in the catalogue was left out
</source>
        <translation>1 exemplaire d&apos;une carte qui n&apos;est plus dans le catalogue a été laissé de côté
</translation>
    </message>
</context>
</TS>
