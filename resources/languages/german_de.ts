<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>Die Lizenzhinweise fehlen in diesem Build.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Über Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Lizenzen der mitgelieferten Inhalte</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Nickname deines Zuls hier eingeben</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Zul hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Gib oben den Nickname deines Zuls ein, um die Suche zu starten.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Raummodus</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Verbannungen &amp; Rauswürfe</translation>
    </message>
    <message>
        <source>Admins</source>
        <translation>Admins</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation>Der Chatverlauf konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Mikrofon-Warteschlange leeren</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Mit einem Upgrade deines Raums bekommst du mehr Admin-Funktionen, mehr Mitglieder und einen Raum nach deinem eigenen Design.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt upgraden</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>Im Präsentationsmodus hat eine Person das Mikrofon und das Hauptvideo; die Mitglieder schauen zu und chatten.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Präsentationsmodus</translation>
    </message>
    <message>
        <source>Super-Admin</source>
        <translation>Super-Admin</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>Hol dir Hilfe für deinen Chatraum, indem du vertraute Freunde zu Raum-Admins machst!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>Nickname nicht gefunden, bitte prüfe die Schreibweise und versuche es noch einmal</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Nickname hier eingeben</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Zum Admin machen</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Super-Admins dürfen Admins verwalten</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Verbannen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Alle letzten entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>Möchtest du wirklich
 ALLE Rauswürfe aufheben?
 (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Alle Rauswürfe aufheben</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Rausgeworfen</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Mitglieder suchen</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>Möchtest du wirklich
 ALLE Verbannungen aufheben?
 (nicht rückgängig zu machen)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Alle Verbannungen aufheben</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Verbannt</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Verbanntes Mitglied finden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Chatverlauf löschen</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Keine Mitglieder gefunden</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft …</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>YouTube durchsuchen</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>Heute am beliebtesten</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Videoauswahl</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>YouTube-Modus</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Suchergebnis</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Jetzt erneut versuchen</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Benutzerliste leeren</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Falsche Antwort. Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Bitte beantworte die folgende Frage, um zu bestätigen, dass dies dein Konto ist:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Hoppla, diese Anmeldedaten kennen wir nicht.
Bitte überprüfe sie und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont ist gerade wegen Wartung
nicht erreichbar.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Lass dieses Fenster offen oder minimiert, dann wirst du automatisch
angemeldet, sobald Brevont wieder erreichbar ist.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>Wir können Brevont gerade nicht erreichen</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Lass dieses Fenster offen oder minimiert, dann wirst du automatisch
angemeldet, sobald eine Verbindung möglich ist.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>Autsch!
Die automatische Anmeldung hat nicht geklappt.
Bitte melde dich mit dem Nickname und dem Passwort an, die du beim Anlegen deines Kontos gewählt hast.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>Der Schlüsselbund des Systems ist gesperrt oder läuft nicht: Gespeicherte Passwörter können erst wieder gelesen oder gemerkt werden, wenn er verfügbar ist.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>Lächeln!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>Mitglieder mit Webcam bekommen viel mehr Nachrichten und virtuelle Geschenke!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>Deine Webcam schaltet sich beim Betreten eines Chatraums automatisch ein. Unsere Mitglieder sehen gern ein freundliches Gesicht, das macht mehr Spaß!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Meine Webcam automatisch starten</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Raum schließen</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>%2 hat dich aus %1 verbannt.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Du wurdest aus %1 verbannt.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>Du kannst diesen Raum erst wieder betreten, wenn die Verbannung aufgehoben ist.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Du kannst dich an den Besitzer des Raums wenden und um Aufhebung der Verbannung bitten.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>%2 hat dich aus %1 geworfen.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Du wurdest aus %1 geworfen.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>Du kannst diesen Raum 24 Stunden lang nicht betreten.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Jeder Chatraum hat meist seine eigenen {Regeln und Umgangsformen}, oft in der Begrüßung genannt, die beim Betreten des Raums erscheint.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>Hier die wichtigsten Umgangsregeln in Brevont-Räumen:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Beachte die Altersfreigabe des Raums</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Stell dich (falls vorhanden) in die Mikrofon-Warteschlange und warte, bis du dran bist.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>Belästige keine anderen Mitglieder.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>GROSSBUCHSTABEN gelten im Chat als SCHREIEN.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Infos zur Altersfreigabe</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Raum schließen</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation>%1 T.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation>Noch keine Zuls: Füge jemanden hinzu, den du kennst.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Deine letzten IMs erscheinen hier</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Chaträume durchsuchen</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Klicke hier, um Leute zum Hinzufügen zu finden</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Chatraum verlassen</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Chatraum folgen</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Chatraum nicht mehr folgen</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Details des Chatraums ansehen</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 im Chat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>Oder lade mit diesem Link jemanden zu Brevont ein:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>Oder lade jemanden in den Raum ein, indem du diesen Link teilst:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>KEINE ERGEBNISSE FÜR</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>Keine Ergebnisse für</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>ALLE DURCHSUCHEN</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>IM öffnen</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Alle Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>Nur online</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>Zuletzt online</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Nur ungelesene</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blockieren</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>%1 wird damit nicht mehr blockiert und kann dich wieder kontaktieren.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>Möchtest du %1 wirklich nicht mehr blockieren?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Blockierung aufheben</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Nicht mehr blockieren</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>%1 wird damit aus deiner Zul-Liste entfernt und kann dich je nach deinen Privatsphäre-Einstellungen eventuell nicht mehr kontaktieren.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Möchtest du %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Zul entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 im Chat</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Häufig verwendet</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Smileys &amp; Personen</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Natur &amp; Aktivitäten</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reisen</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>Emoji suchen</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>Sticker suchen</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>EMOJIS</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>STICKER</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Noch keine Sticker: Hol dir welche im Shop.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Sticker-Shop öffnen</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Videofunktionen gesperrt</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Schalte mit einem Premium-Abo alle Funktionen frei</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Dein aktuelles Abo:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>UNBEGRENZT VIDEOS ANSEHEN</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>VIDEOGRÖSSE ÄNDERN</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>JEDES LAYOUT NUTZEN</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>VIDEOS AUS DEM RASTER LÖSEN</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Upgrade für alle Funktionen</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Dieses Mitglied hat %1 erreicht und gehört zu den größten Unterstützern von Brevont!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Räume nach Kategorie finden</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Entdecke Chaträume nach Themen und Interessen und finde deine Community.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Nach Stichwort suchen</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Finde Räume über ein Stichwort wie Politik, Musik oder Freunde.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Startbereich</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>Im Startbereich findest du den Stand deiner virtuellen Geschenke und alle Kontoinfos. Hier kannst du auch dein Profil bearbeiten und Bilder hinzufügen.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Aktive Chaträume</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>Bist du in einem oder mehreren Chaträumen, kommst du hier schnell zu ihnen zurück.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Spricht gerade</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>Hier siehst du, wer gerade am Mikrofon spricht oder Musik spielt.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Mit dieser Schaltfläche schaltest du den Ton des Chatraums ein und aus.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Video starten</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Klicke hier, um dein Video im Chatraum ein- und auszuschalten.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Räumen folgen</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>Gefällt dir dieser Chatraum? Folge ihm, dann findest du ihn später schnell wieder. Alle Räume, denen du folgst, stehen unter „Meine Räume“.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Liste der Chatter</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Hier stehen alle Mitglieder, die gerade in diesem Chatraum sind. Klicke, um ihr Video anzusehen oder mit ihnen zu interagieren.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Textchat</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Hier siehst du die Texte, virtuellen Geschenke und Sticker, mit denen die Mitglieder in diesem Raum chatten.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>In den meisten Räumen stellst du dich in die Mikrofon-Warteschlange und wartest, bis du dran bist. Tippe, um zu sehen, wer wartet.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Mit dem Mikrofon sprechen</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Halte diese Schaltfläche gedrückt, um in diesem Raum zu sprechen. Solange jemand anderes spricht, ist sie gesperrt.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Hier findest du weitere Optionen, auch zum Vergrößern des Texts.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Chatraum verlassen</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>Fahre mit dem Mauszeiger über den Raumnamen und klicke auf das X, um den Chatraum zu verlassen.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Videos verschieben</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Verschiebe Videos per Drag &amp; Drop, um sie nach Belieben anzuordnen.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Zul hinzufügen</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>Scheint dieses Mitglied nett zum Chatten zu sein? Klicke auf „Zul hinzufügen“, dann siehst du, wann es online ist.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Letzte Nachrichten</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>Unter „Zuletzt“ findest du alle deine letzten Unterhaltungen. Klicke, um jemanden zu entfernen oder den Filter zu ändern.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Profil ansehen</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Sieh dir Bilder und Profil dieses Mitglieds an. Ein Klick auf dieses Bild wechselt zwischen Profil und Unterhaltung.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Virtuelles Geschenk senden</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Mach bei deinem Zul einen guten Eindruck mit einem lustigen virtuellen Geschenk. Die süßen, frechen oder witzigen Geschenke sind ein toller Gesprächseinstieg.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Unsichtbar</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Brevont</source>
        <translation>Brevont</translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <translation>Ohne Werbung</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>Schon ein Konto? &lt;b&gt;Anmelden&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>Wenn du fortfährst, bestätigst du, dass du über 18 Jahre alt bist, und akzeptierst unsere %1Datenschutzerklärung%2 und unsere %3Nutzungsbedingungen%4.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>Noch kein Konto? &lt;b&gt;Registrieren&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Weiter mit Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Dieses Google-Konto ist nicht registriert</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Du versuchst wohl, dich mit einem Google-Konto anzumelden, das bei Brevont noch nicht registriert ist.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Registriere dich unten mit diesem Google-Konto weiter oder geh zurück und melde dich mit einem anderen Konto an.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Dieses Facebook-Konto ist nicht registriert</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Du versuchst wohl, dich mit einem Facebook-Konto anzumelden, das bei Brevont noch nicht registriert ist.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Registriere dich unten mit diesem Facebook-Konto weiter oder geh zurück und melde dich mit einem anderen Konto an.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Dieses Apple-Konto ist nicht registriert</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Du versuchst wohl, dich mit einem Apple-Konto anzumelden, das bei Brevont noch nicht registriert ist.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Registriere dich unten mit diesem Apple-Konto weiter oder geh zurück und melde dich mit einem anderen Konto an.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Diese Telefonnummer ist nicht registriert</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Du versuchst wohl, dich mit einer Telefonnummer (%1) anzumelden, die bei Brevont noch nicht registriert ist.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Registriere dich unten mit dieser Telefonnummer weiter oder geh zurück und melde dich mit einem anderen Konto an.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Diese E-Mail-Adresse ist nicht registriert</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Du versuchst wohl, dich mit einer E-Mail-Adresse (%1) anzumelden, die bei Brevont noch nicht registriert ist.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Registriere dich unten mit dieser E-Mail-Adresse weiter oder geh zurück und melde dich mit einem anderen Konto an.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Registrierung fortsetzen</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>Spinnweben werden entfernt …</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>Die Bits fließen heute gemächlich …</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>Alle i-Punkte werden gesetzt …</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Fluxkompensator wird justiert …</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Ehrlich, gleich ist es so weit …</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>Der Hamster dreht sein Rad …</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>Farbe trocknet ja doch schneller als gedacht …</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>Wir lauschen dem Klatschen einer Hand …</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>Die schwere Arbeit wird erledigt …</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>Die Einhörner werden gefüttert …</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>Wir rennen mit der Schere …</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>Und, wie findest du das Wetter …</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>Dreh dich ruhig ein bisschen im Stuhl …</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Einen Moment … Wir lesen im Handbuch nach …</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>Wir drehen Däumchen …</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>Wünsche werden erfüllt …</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>Das Glücksrad dreht sich …</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Wir zählen von unendlich rückwärts …</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>Mein anderer Ladebildschirm ist viel schneller …</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>Geistreiche Dialoge werden erzeugt …</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Verbindung zu Brevont wird hergestellt …</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Jetzt erneut versuchen</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Die Verbindung zu Brevont klappt gerade nicht …</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Bei Brevont anmelden</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Wähle eine Anmeldemethode</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Mit Nickname anmelden</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Mit E-Mail oder Telefon anmelden</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Dieser Nickname ist schon vergeben, bitte wähle einen anderen</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Versuche es gleich noch einmal oder besuche unsere %1Website%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Bestätigung in 2 Schritten</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>6-stelligen Code eingeben</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Dein Code wurde gesendet an</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Brauchst du Hilfe?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>Auf diesem Gerät nicht mehr fragen</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Code erneut senden</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Code erneut senden in %1 s</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>Wir brauchen deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>Sie wird für einige Funktionen von Brevont gebraucht. Keine Sorge, wir schicken dir keinen Spam.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Registrierung läuft …</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>Bei Brevont registrieren</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Wähle eine Registrierungsmethode</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>Mit E-Mail registrieren</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Wähle einen Nickname</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Dein Nickname braucht</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>5 bis 30 Zeichen</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>Der Nickname darf nur Buchstaben (A-Z, a-z), Ziffern (0-9), Leerzeichen, Bindestriche und Unterstriche enthalten</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>Ich bin über 18 Jahre alt und akzeptiere die %1Nutzungsbedingungen%2 und die %3Datenschutzerklärung%4 von Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Ich möchte von Brevont Neuigkeiten zu Produkten und Diensten, exklusive Angebote, Events und Aktionen erhalten</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Code senden</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Sicherheitsprüfung</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Geheimfrage</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>Hilfe nötig? Support kontaktieren</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Geheime Antwort</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Wähle einen Nickname für die Anmeldung:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>Mit diesem Google-Konto sind Nicknames verknüpft</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Melde dich unten mit einem vorhandenen Nickname an oder lege mit diesem Google-Konto ein weiteres Konto an.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>ANDERES GOOGLE-KONTO VERWENDEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Du hast die Höchstzahl (%1) an Konten erreicht, die du mit diesem Google-Konto anlegen kannst:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>Mit diesem Facebook-Konto sind Nicknames verknüpft</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Melde dich unten mit einem vorhandenen Nickname an oder lege mit diesem Facebook-Konto ein weiteres Konto an.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>ANDERES FACEBOOK-KONTO VERWENDEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Du hast die Höchstzahl (%1) an Konten erreicht, die du mit diesem Facebook-Konto anlegen kannst:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>Mit diesem Apple-Konto sind Nicknames verknüpft</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Melde dich unten mit einem vorhandenen Nickname an oder lege mit diesem Apple-Konto ein weiteres Konto an.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>ANDERES APPLE-KONTO VERWENDEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Du hast die Höchstzahl (%1) an Konten erreicht, die du mit diesem Apple-Konto anlegen kannst:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>Mit dieser Telefonnummer sind Nicknames verknüpft</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Melde dich unten mit einem vorhandenen Nickname an oder lege mit dieser Telefonnummer ein weiteres Konto an.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>ANDERE TELEFONNUMMER VERWENDEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Du hast die Höchstzahl (%1) an Konten erreicht, die du mit dieser Telefonnummer anlegen kannst:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>Mit dieser E-Mail-Adresse sind Nicknames verknüpft</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Melde dich unten mit einem vorhandenen Nickname an oder lege mit dieser E-Mail-Adresse ein weiteres Konto an.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>ANDERE E-MAIL-ADRESSE VERWENDEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Du hast die Höchstzahl (%1) an Konten erreicht, die du mit dieser E-Mail-Adresse anlegen kannst:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>WEITERES KONTO ANLEGEN</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Höchstzahl an Konten erreicht</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>%1 hat Erfolgsstufe %2 erreicht!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Erneut anrufen</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Anrufer blockieren</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>BREVONT-ANRUF</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 ruft dich an …</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>%1 wird angerufen …</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>ERNEUT VERSUCHEN</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>GELÖSCHTER BENUTZER</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Bearbeiten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Von einem Administrator gelöscht</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Gelöschte Nachricht</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>Upgrade, um zu sehen, wer!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Webcam ansehen</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>Deine Brevont-Version unterstützt diesen Inhalt nicht. Bitte aktualisiere die App, um ihn anzusehen.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 hat den Verlauf am %2 gelöscht</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>Der Chatverlauf ist in diesem Raum ausgeschaltet oder nicht verfügbar</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>Keine passenden Mitglieder in diesem Raum, bitte prüfe die Schreibweise</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 hat den Chatraum betreten</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 hat den Chatraum verlassen</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 folgt jetzt dem Raum</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Jemand hat deine Webcam angesehen</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Ein anonymes Mitglied hat deine Webcam angesehen</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 hat deine Webcam angesehen</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 ist jetzt live!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 hat „%2“ beendet</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 hat YouTube gestartet: Es läuft „%2“</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} an dich</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Du an {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Du an {Admins}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} an Admins</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Nachrichten werden geladen</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Diese Nachricht wurde ausgeblendet, weil sie unangemessene Inhalte oder einen unsicheren Link enthalten könnte. Sie wurde von Mitgliedern der Community gemeldet oder von unseren Systemen als Verstoß gegen die Sicherheitsregeln erkannt.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>Wir haben sie ausgeblendet, damit der Chat für alle respektvoll und sicher bleibt.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Bild herunterladen</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Bild (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Fehler beim Laden des Chatverlaufs</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Nachricht zur Sicherheit ausgeblendet &lt;%1&gt;Trotzdem zeigen&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Nachricht zur Sicherheit ausgeblendet &lt;%1&gt;Ausblenden&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 neue Nachrichten</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Zu den neuesten springen</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Sticker holen</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(bearbeitet)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktive Räume</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Deine Zuls</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Brevont-Verzeichnis</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>Räume, in denen du gerade chattest, erscheinen hier</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Filter für Zuletzt ansehen oder ändern</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Filter deiner Zul-Liste ansehen oder ändern</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Liste deiner Zuls, die offline sind</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Brevont durchsuchen</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Chatraum suchen</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Zul hinzufügen</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Klicken, um Chaträume zu durchsuchen</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Brevont-Mitglieder zu „%1“ finden</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Brevont-Chaträume zu „%1“ finden</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>%1 hat vor Kurzem ein virtuelles Geschenk erhalten!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Shop für virtuelle Geschenke</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Brevont-Admin: Gehört zum Brevont-Team und betreut alle Chaträume der Plattform</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Admin: Hilft bei der Verwaltung der Mitglieder und moderiert den Chat</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Super-Admin: Leitet das Moderationsteam dieses Chatraums</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Raumbesitzer: Besitzt und verwaltet diesen Chatraum</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>%1 ein virtuelles Geschenk schicken</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Nachricht schreiben …</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Emoji oder Sticker einfügen</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Bild senden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>%1 zu deiner Zul-Liste hinzufügen</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>%1 anrufen</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Nachrichten kopieren</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Profil und Bilder von %1 ansehen</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Ein Bild senden</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>KAUFEN</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>Neue Chaträume entdecken</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Kontodaten ansehen oder bearbeiten oder ein Profilbild hinzufügen</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Deinen Platz und die Brevont-Bestenlisten ansehen</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>Sammle Punkte und schalte besondere Belohnungen auf Brevont frei!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Meinen aktuellen Raum anzeigen</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Status ändern oder eigene Nachricht festlegen</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Konto upgraden</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Deine Zul-Liste durchsuchen oder neue Zuls und Chaträume finden</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Kontoinformationen ansehen oder bearbeiten oder ein Profilbild hinzufügen</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>Du bist in keinem Raum</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Such dir einen</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>Mein Dashboard</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Brevont Rewards</source>
        <translation>Brevont-Belohnungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your message must be in English and less than %1 characters. Symbols &amp; special characters are not accepted.</source>
        <translation>Deine Nachricht muss auf Englisch sein und weniger als %1 Zeichen haben. Symbole und Sonderzeichen sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Beim Melden ist bei uns etwas schiefgegangen.
Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Dieser Raum ist im Präsentationsmodus</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>Die Admins dieses Chatraums müssen dir erlauben, dein Video einzuschalten.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Kamera eingeschränkt</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>Du kannst deine Kamera nicht einschalten: Ein Raum-Admin hat deinen Videozugang eingeschränkt.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 hat den Anruf verlassen.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Keine Webcam gefunden. Bitte schließe deine Webcam an oder prüfe, ob in den Einstellungen die richtige ausgewählt ist.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Dein Video ließ sich nicht starten. Bitte schließe deine Webcam an oder prüfe, ob in den Einstellungen die richtige ausgewählt ist.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Admin-Konsole: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Seite neu laden</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Räume sortieren &amp; filtern</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>RÄUME SORTIEREN NACH</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Relevanz</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Mitgliederzahl</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Erfolgsstufe</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Anzahl der Live-Videos</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Leere Räume ausblenden</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>Räume, die ich verwalte</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>Räume, denen ich folge</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>Alle Chaträume zeigen</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Nur öffentliche Chaträume zeigen</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Nur private Chaträume zeigen</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ ÖFFENTLICHEN RAUM ERSTELLEN</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ PRIVATEN RAUM ERSTELLEN</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Alle Räume</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Meine Räume</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Raum suchen</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Chaträume über Stichwörter suchen</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>18+-Räume werden gerade angezeigt.
Klicken, um alle 18+-Räume auszublenden</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>18+-Räume sind gerade ausgeblendet.
Klicken, um 18+-Räume anzuzeigen</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Schnellbeitrittscode des Raums kopieren</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Keine (stumm)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Alle Erwähnungen</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Raumbenachrichtigungen</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Raumübersicht</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Räume werden geladen</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Alle Admins</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Du kannst gerade keine Nachrichten senden: Ein Raum-Admin hat deinen Chatzugang eingeschränkt</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Präsentationsmodus</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>Alle Augen auf die Präsentation! Der Admin vergibt das Mikrofon, damit niemand die Präsentation stört.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Kamera auswählen</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Videoeinstellungen …</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>Keine Videogeräte gefunden.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Schließe bitte ein Videogerät an, um eine Kamera zu nutzen.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Lautsprecher auswählen</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Audioeinstellungen …</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>Keine Audiogeräte gefunden.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Schließe bitte ein Audiogerät an, um Ton zu hören.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BEZAHLT</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Du musst diesem Raum folgen, um jemanden zu „erwähnen“</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>RAUM FOLGEN</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Alle Follower des Raums benachrichtigen</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Alle Admins im Raum benachrichtigen</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Alle im Raum benachrichtigen</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/flüstern an %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Du bist unsichtbar: nur zuschauen</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Du hast gerade keine Zuls, die du einladen kannst</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>Vielleicht verhindern die Privatsphäre-Einstellungen deiner Freunde eine Einladung in diesen Raum, oder sie sind schon mit dir im Raum. Du kannst {einen Zul hinzufügen}, um eine Einladung in diesen Raum zu schicken, oder den Link oben kopieren, um Freunde zu Brevont einzuladen, damit sie mitmachen können!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rauswerfen</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>Schaltfläche gedrückt halten, um das Mikrofon zu nutzen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Audiodienst wird verbunden …</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>Du kannst dein Mikrofon nicht einschalten: Ein Raum-Admin hat deinen Sprachzugang eingeschränkt</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Dieser Raum ist passwortgeschützt</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>PRÄSENTATION</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>GETRENNT</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Präsentierende Person auswählen</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Gerade kann niemand präsentieren</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>vor %1 J.</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>vor %1 Wo.</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>vor %1 T.</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>vor %1 Std.</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>vor %1 Min.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Video auswählen</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>Gerade gibt es keine Videos zum Ansehen</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>Deine Kamera wird bereits in %1 geteilt</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Dein Video ist an.
Klicken, um dein Video auszuschalten</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Dein Video ist aus.
Klicken, um dein Video einzuschalten</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>1 Stunde stummschalten</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>2 Stunden stummschalten</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>24 Stunden stummschalten</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Stummschalten, bis ich es ändere</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Erwähnungen</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Wie lange möchtest du Benachrichtigungen über Erwähnungen stummschalten:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Benachrichtigungen stummschalten</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Brevont-Einstellungen</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>Hoppla! Da ist etwas schiefgegangen</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Ungültiger Code. Versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Schnellbeitrittscode in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>Ein Update für Brevont ist verfügbar. Bitte starte Brevont neu, um es zu installieren.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Dieser Link lässt sich von hier aus nicht öffnen.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Video wieder im Chatraum andocken</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Mein Video</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Alle Videos freischalten</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Alle Mitglieder mit Video ansehen</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Videobereich ausblenden</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Videobereich einblenden</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Video wird geladen</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Verbindung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Diese Seite wurde mit Fehlern geladen; du kannst die %1Seite neu laden%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Bild hier ablegen</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>Um %1 eine Nachricht zu senden</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Einen Moment, wir versuchen, dich wieder online und ins Gespräch zu bringen.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>App ausblenden</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Brevont beenden</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Flüstern an:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>%1 konnte nicht geladen werden: Die Texte bleiben auf Englisch.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Dieses Mitglied blockieren</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Dieses Mitglied nicht mehr blockieren</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Aus Zul-Liste entfernen</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Zur Zul-Liste hinzufügen</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>Bei uns gibt es gerade Probleme mit deiner Anmeldung.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>Zeitüberschreitung bei der Anmeldung</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>Zeitüberschreitung bei der Registrierung</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>Der eingegebene Code ist abgelaufen. Klicke auf „Code erneut senden“, um einen neuen zu bekommen.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>%1 melden</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Verhalten des Mikrofons</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Zum Sprechen drücken</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Mikrofon feststellen (stumm/an)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Sprachaktiviert</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Standard für alle Räume</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Mikrofon auswählen</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>Keine Mikrofone gefunden.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Schließe bitte ein Mikrofon an, um zu sprechen.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Mikrofoneinstellungen …</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>Der sprachaktivierte Modus ist eine Premium-Funktion für Chaträume. Der Besitzer dieses Raums hat sie gekauft.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>Der sprachaktivierte Modus ist eine Premium-Funktion für Chaträume. Der Besitzer dieses Raums hat sie nicht gekauft.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>Dem Raum oder Mitgliedern ein virtuelles Geschenk senden</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Ein Mitglied per Webcam ansehen</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Du kannst ein Mitglied über das Kontextmenü auswählen</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Größe der Videofenster ändern</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Mit „+“ und „-“ änderst du die Größe des Videos</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Drag &amp; Drop</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Verschiebe Videos per Drag &amp; Drop, um ihre Position zu ändern. Einfach anklicken und ziehen</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Videobereich ausblenden</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Blende den ganzen Videobereich mit der Schaltfläche zum Ausblenden aus</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Lade deine Zuls, die online sind, nach %1 ein. Wähle einen oder mehrere Zuls aus der Liste unten.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Zuls in den Raum einladen</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Du ignorierst %1 und siehst keine Texte und hörst keinen Ton mehr von ihr oder ihm</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Klicken, um die Webcam anzusehen</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Du siehst das Video von %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>%1 wurde von einem Admin des Chatraums eingeschränkt</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Einschränken</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Nicht mehr einschränken</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Sprechende</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>Mit Kamera</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Liste der Mitglieder, die in diesem Chatraum gerade ihre Webcam übertragen</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Im Chat</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Liste der Mitglieder in diesem Chatraum</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Alle Einschränkungen aufheben</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Alle Sprechenden einschränken</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Nachricht löschen</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>ALLE Nachrichten dieses
Mitglieds löschen</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Nachricht melden</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Präsentieren lassen</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Aus der Mikrofon-Warteschlange entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Einschränkungen aufheben</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spam (Text)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Belästigt Mitglieder des Raums</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Video/Text für Erwachsene in einem Raum ohne 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Nervig oder unhöflich</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Nächstes Video ansehen</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Anderes Video ansehen</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Mein Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Mein Mikrofon einschalten</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>IM senden</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Flüstern</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Geschenk-Abo kaufen</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Nachricht kopieren</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Mitglied ignorieren</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Mitglied nicht mehr ignorieren</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Anleitungsvideos zeigen</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Raum melden</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Bitte warte. Der Admin bestätigt deine Anfrage gleich</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>Ein Admin muss deine Mikrofon-Anfrage bestätigen</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>1 Mitglied ist 
 in der Mikrofon-Warteschlange</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>%1 Mitglieder sind 
 in der Mikrofon-Warteschlange</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Du bist als Nächstes 
 am Mikrofon dran</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>1 Mitglied ist vor dir in der Warteschlange</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>%1 Leute sind vor dir in der Warteschlange</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Du bist an Platz %1 
 in der Mikrofon-Warteschlange</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Anfrage zurückziehen</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Mikrofon anfragen</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Warteschlange verlassen</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Zum Sprechen anstellen</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Spricht gerade</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>Möchtest du etwas sagen?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>Zum Sprechen anstellen</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Zum Sprechen aufs Mikrofon klicken</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>Der Ton ist jetzt standardmäßig stumm</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Schalte den Ton ein, um zuzuhören.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Du kannst das in den %1Einstellungen%2 ändern</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>Nicht mehr zeigen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>Die Verbindung zur Präsentation ist abgebrochen</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Andere Person präsentieren lassen</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Dieser Raum ist gesperrt</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>In diesem Raum kann es Inhalte oder Sprache für Erwachsene geben</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Seit deinem letzten Besuch wurdest du in diesem Raum erwähnt</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>Der Besitzer dieses Chatraums hat auf einen %1-Raum aufgewertet.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 Mitglieder folgen diesem Raum</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 Live-Videos in diesem Raum</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 Mitglieder chatten in diesem Raum</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>In diesem Raum wird gerade gechattet</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>In diesem Raum ist vielleicht gerade nichts los</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Dieser Raum ist vielleicht geschlossen</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>Seit deinem letzten Besuch gab es in diesem Raum %1 Nachrichten</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Aktiv %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Klicken, um die Infoseite des Chatraums anzusehen</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Ein Brevont-Mitglied einladen oder diesen Raum mit Freunden teilen</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Anruf beenden</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Dein Mikrofon ist gerade stumm.
Klicken, um es einzuschalten</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Dein Mikrofon ist gerade an.
Klicken, um es stummzuschalten</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 Mitglieder chatten in diesem Raum</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 hat diesen Chatraum erstellt und besitzt ihn</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>Der Ton ist gerade stumm.
Klicken, um ihn einzuschalten</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>Der Ton ist gerade an.
Klicken, um ihn stummzuschalten</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Mitgliedern ein virtuelles Geschenk senden</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Bestätigung in 2 Schritten einrichten</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>GIB DEINE TELEFONNUMMER EIN</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>Bestätigung in 2 Schritten eingeschaltet!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>Bestätigung in 2 Schritten ausgeschaltet!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>Bestätigung in 2 Schritten aktualisiert!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Dein Mikrofon ist gerade stumm</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Dieses Mitglied hat sein Mikrofon stummgeschaltet</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Dein Video</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Diese Nachricht wird endgültig aus diesem Chat gelöscht</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Diese Nachricht wird für dich und deinen Zul endgültig aus diesem Chat gelöscht</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>Nachricht löschen?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>Inhalt melden?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Diese Nachricht wird als unangemessen markiert.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>%1 ignorieren?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Wenn du dieses Mitglied ignorierst, werden:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>seine Nachrichten in öffentlichen Räumen ausgeblendet</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>sein Mikrofon stummgeschaltet</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>Das Mitglied erfährt davon nichts.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>ALLE Nachrichten von %1 löschen?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Damit werden alle Chatnachrichten von %1 in diesem Raum entfernt. Das lässt sich nicht rückgängig machen. Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Ja, löschen</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Mikrofon-Warteschlange leeren</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>Möchtest du die Mikrofon-Warteschlange wirklich leeren?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Du kannst immer nur eine Nachricht bearbeiten</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Ungespeicherte Änderungen an deiner Nachricht gehen verloren</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>Chatverlauf löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>Das lässt sich nicht rückgängig machen</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Warnung vor Inhalten für Erwachsene</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Räume mit 18+ können Inhalte nur für Erwachsene zeigen. Trotzdem anzeigen?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>Diesem Chatraum folgen?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Folge diesem Chatraum, um die Benachrichtigungen einzustellen.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Bei uns gibt es gerade Probleme beim Einstellen der Raumbenachrichtigungen.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Du verlässt Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Fahre nur fort, wenn du dieser Website vertraust.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Unsicherer Link erkannt</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>Diese Adresse ist als möglicherweise unsicher markiert.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Wenn du die Bestätigung in 2 Schritten ausschaltest, verliert dein Konto den zusätzlichen Schutz.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>Blockierte Kontakte können dich nicht mehr anrufen.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Flüstern abbrechen</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 ist offline gegangen.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>Der Anruf mit %1 ist abgebrochen.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>Der Anruf ist abgebrochen.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Nutzer rauswerfen</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Profil ansehen</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Nutzer einschränken</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Mitglieder, die in diesem Chatraum live senden</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Videoeinstellungen</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Dein Video beenden</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Einschränkung aufheben</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Dieses Video lösen</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Dieses Video vergrößern</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Dieses Video verkleinern</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Dieses Video schließen</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Klicke, um deine Webcam mit dem Raum zu teilen</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Unsere beliebtesten und spannendsten Chaträume ansehen</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Alle Chaträume nach Kategorie durchsuchen</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Chaträume ansehen, die du verwaltest und denen du folgst</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Fenstermenü</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Raum verlassen</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Mikrofonmenü anzeigen</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Webcam ein/aus</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Webcam-Menü anzeigen</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Lautsprecher ein/aus</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Lautsprechermenü anzeigen</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Meine Textfarbe wählen</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Nicht angezeigte Kameras (kein Platz mehr auf dem Bildschirm): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>Deine Chatnachrichten sind jetzt %1 lang hervorgehoben</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% hat dem Raum &lt;br&gt;ein %%gift%% geschickt!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% hat %%user_to%% &lt;br&gt;ein %%gift%% geschickt!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>%%user_from%% hat %%user_to%% &lt;br&gt;ein Geschenk geschickt!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Du kannst dich bedanken, indem du %%user_from%% ein virtuelles Geschenk schickst.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Geschenk senden</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Einem Mitglied etwas schenken</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Dem Raum oder einem Mitglied etwas schenken</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Dein Guthaben:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Dem Raum etwas schenken</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>Hilf diesem Raum, bekannter zu werden!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Jedes Geschenk bringt diesen Raum einer neuen Erfolgsstufe näher.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Wähle ein Geschenk für:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>An den Raum senden</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>In dieser Unterhaltung wurde ein Anruf gestartet, aber nicht angenommen.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>In dieser Unterhaltung wurde ein Anruf gestartet und angenommen.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>DU WURDEST IN EINEN PRIVATEN RAUM EINGELADEN.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>DU WURDEST IN EINEN RAUM EINGELADEN.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>DU HAST DIESES MITGLIED BLOCKIERT.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>IHR KÖNNT EUCH GEGENSEITIG KEINE NACHRICHTEN SCHICKEN.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>ZUM ENTSPERREN KLICKEN</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Hat dir eine Nachricht geschickt</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Mitglied blockieren</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>Möchtest du weniger Nachrichten bekommen?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Ändere deine Privatsphäre-Einstellungen {hier}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Neues von Brevont, Sonderangebote und Ankündigungen</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Eingehendes Bild</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Eingehender Sticker</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Hier beginnt deine IM mit %1. IMs sind privat zwischen euch beiden. Wie wäre es, diese Freundschaft mit einem virtuellen Geschenk an %1 zu beginnen?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>IM andocken</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>IM lösen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 blockieren</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>%1 nicht mehr blockieren</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Benachrichtigungen für diese IM stummschalten</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Benachrichtigungen für diese IM einschalten</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>Möchtest du den Chatverlauf löschen?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>Dein Verlauf wird gelöscht. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Chatverlauf löschen</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Auch für %1 löschen</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>In dieser Unterhaltung wurde ein Anruf gestartet und angenommen. Er dauerte %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 Credits</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>Privates Konto</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 nimmt nur Nachrichten von Mitgliedern aus der eigenen Zul-Liste an.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Zeig %1 mit einem virtuellen Geschenk, dass du gern chatten möchtest.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>Konfigurationsdateien (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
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
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Sexuelle Inhalte</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Inhalte mit expliziten sexuellen Handlungen, Nacktheit oder anderen sexuellen Darstellungen.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Gewalttätige oder abstoßende Inhalte</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Inhalte, die gewalttätig, drastisch oder schockierend sind.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Hasserfüllte oder beleidigende Inhalte</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Inhalte, die Hass gegen geschützte Gruppen schüren, schutzbedürftige Menschen missbrauchen oder Cybermobbing betreiben.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Schädliche oder gefährliche Handlungen</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Inhalte mit Handlungen, die zu körperlichen Schäden führen können.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Kindesmissbrauch</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Inhalte mit übergriffiger oder missbräuchlicher Kommunikation gegenüber Minderjährigen.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Unterstützt Terrorismus</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Inhalte, die für Terroranschläge anwerben oder Terrorakte auf andere Weise fördern.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam oder irreführend</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Inhalte, die massenhaft gepostet werden oder auf andere Weise irreführend sind.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Verletzt meine Rechte</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Urheberrecht, Privatsphäre oder andere rechtliche Beschwerden.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Alles, was oben nicht aufgeführt ist.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Raum %1 melden</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>%1 melden</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>Warum meldest du diesen Raum?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>Warum meldest du dieses Mitglied?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>Wir stellen dir ein paar Fragen, damit wir deine Meldung schnell und genau prüfen können.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Dieser Screenshot%2 wird als Beleg mit deiner Meldung gesendet.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Dieser Screenshot wird als Beleg mit deiner Meldung gesendet.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Screenshot schließen</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Erzähl uns mehr</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>Kannst du genauer beschreiben, wie dieses Mitglied gegen unsere %1Nutzungsbedingungen%2 verstoßen hat?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>Kannst du genauer beschreiben, wie dieser Raum gegen unsere %1Nutzungsbedingungen%2 verstoßen hat?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Hier schreiben …</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Danke!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>Wir prüfen deine Beschwerde so bald wie möglich und ergreifen geeignete Maßnahmen, wenn wir einen Verstoß gegen unsere %1Nutzungsbedingungen%2 feststellen.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Weil uns die Privatsphäre unserer Mitglieder wichtig ist, informiert Brevont dich nicht über das Ergebnis dieser Meldung.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Du hast dieses Mitglied bereits gemeldet; unser Team prüft die Meldung.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Du hast diesen Raum bereits gemeldet; unser Team prüft die Meldung.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Entfernt: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>Der Raum lässt sich nicht betreten, weil sich der Link geändert hat.
Bitte frag den Administrator des Raums nach einem neuen Link.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Meine eigenen Räume</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Du besitzt noch keine Räume.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Du verwaltest noch keine Räume.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Du folgst noch keinen Räumen.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Du hast noch keine Räume besucht.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Privaten Raum erstellen</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Passwort verlangen</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Nur wer das Passwort kennt, kann deinen Chatraum betreten.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Raum erstellen</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Foto ändern</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Foto auswählen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Bitte gib ein Passwort ein</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>Das Raumbild konnte nicht hochgeladen werden</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>Der Raum konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Diesen Raum löschen</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>Der private Raum konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>Hier gibt es nichts zu sehen!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>Chatraum-Übersicht</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>Wir finden keine Chaträume zu deiner Suche …&lt;br&gt;Erstelle deinen eigenen Raum [%1] oder geh zurück zu unserer &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Wähle eine Kategorie, die dich interessiert, um einen Raum zu finden.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Chat ausblenden</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Du bist in %ROOMNAME% stummgeschaltet. Klicke auf das Mikrofonsymbol, um die Stummschaltung aufzuheben.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>Der Admin hat dich in %ROOMNAME% stummgeschaltet.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Betreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>Mitglieder im Raum: %1</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>Diese Raumvorschau nicht mehr zeigen</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Du überträgst deine Webcam bereits in %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Privater Raum</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Vielleicht später</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Link wird erstellt</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>Die Rauminfos konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>Der Raumname konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>Das Passwort ist ungültig. Passwörter müssen 5 bis 12 Zeichen lang sein und dürfen nur Buchstaben und Ziffern enthalten.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>Das Raumbild konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>Der Raumlink konnte nicht neu erstellt werden</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Raumlink neu erstellen</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Freunde in diesen Raum einladen</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Kopiere den Link unten und füge ihn in Chats, E-Mails oder den Browser ein.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Über %share_icon% oben rechts kommst du jederzeit an diesen Link.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Chat sichtbar.
Klicken, um den Raumchat auszublenden.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>Chat ausgeblendet. Du hast neue Nachrichten.
Klicken, um den Raumchat zu zeigen.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>Chat ausgeblendet.
Klicken, um den Raumchat zu zeigen.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>18+ zeigen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>Das Löschen eines Raums lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Ja, löschen</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>Das Löschen von Bildern lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Wenn du einen neuen Raumlink erstellst, kann niemand mehr über den alten Link beitreten.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Du hast ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>Möchtest du sie speichern oder verwerfen?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Mit Video beitreten</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Mein Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>Ein Fenster</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Mehrere Fenster</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>CHATVERLAUF</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>SCHRIFTGRÖSSE IM CHAT</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>ABSTAND ZWISCHEN NACHRICHTENGRUPPEN</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>LAYOUT DER ZUL-LISTE</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>FENSTERLAYOUT</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>CHATTEXT ANPASSEN</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>Du hast keine Mitglieder blockiert</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privatsphäre</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Chatraum</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; Audio</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Töne &amp; Hinweise</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation>Um zu wissen, was du zeichnen wirst,
musst du mit dem Zeichnen beginnen.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>Die Angst vor dem Unbekannten
ist die größte
aller Ängste</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Zuletzt verwendeter Status</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ALLGEMEIN</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>STANDARDSTATUS</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Meinen Status nach 10 Minuten Inaktivität auf „Abwesend“ setzen</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Mich automatisch anmelden</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>NACH DER ANMELDUNG ANZEIGEN:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>MIKROFON-TASTENKÜRZEL</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Brevont bei der Anmeldung am Computer starten</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Strg oder einen Buchstaben drücken</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>NACHRICHTEN</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Unterhaltung in einem neuen Fenster öffnen, wenn ich sie in meiner Zul-Liste doppelt anklicke</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>EMPFANGENE BILDER UNSCHARF ZEIGEN</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>Nicht-Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Wer mir IMs schicken darf</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Wer mich einladen darf</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Wer mir Dateien schicken darf</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Wer mich anrufen darf</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Nur Zuls</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVATSPHÄRE</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>PRIVATSPHÄRE-STUFE</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Meine Zuls benachrichtigen, wenn ich in öffentlichen Räumen mein Video einschalte (außer in 18+-Räumen)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>BLOCKIERTE MITGLIEDER</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>online kommt</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>mir eine IM schickt</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>mir eine Datei schickt</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>eines meiner hervorgehobenen Wörter verwendet</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>IM-Töne abspielen</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Ton abspielen, wenn ich eine IM erhalte</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Ton abspielen, wenn ein Zul online kommt</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Ton abspielen, wenn ein Zul offline geht</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Ton abspielen, wenn eines meiner hervorgehobenen Wörter verwendet wird</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Alle Töne stoppen, während ich in einem Chatraum bin</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Erwähnungen stummschalten</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>TÖNE &amp; BENACHRICHTIGUNGEN</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>EIN HINWEISFENSTER ZEIGEN, WENN JEMAND</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>TÖNE</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>BENACHRICHTIGUNGEN</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>DARSTELLUNG</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Avatare ausblenden</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Standardeinstellungen verwenden</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Meine Textfarbe</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Eingehende Nachrichten in Schwarz anzeigen</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>CHATRAUM</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>GRÖSSE DES ABGELÖSTEN VIDEOFENSTERS</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Mein Video beim Betreten von Chaträumen automatisch starten</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Videos beim Betreten eines Chatraums automatisch anzeigen</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Mich benachrichtigen, wenn ich stummgeschaltet spreche</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Raumton standardmäßig stumm</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Zuls nach Möglichkeit automatisch ansehen</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>ANZAHL DER VIDEOS BEIM BETRETEN EINES RAUMS</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>FEED-FILTER</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Jemand sieht meine Webcam an</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Jemand startet die eigene Webcam</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Jemand betritt den Chatraum</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Jemand verlässt den Chatraum</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Jemand folgt dem Raum</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>HERVORGEHOBENE WÖRTER</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>Die Wörter, die du unten eingibst, werden im Text des Chatraums hervorgehoben. Trenne sie mit Kommas; Groß- und Kleinschreibung spielt keine Rolle.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Wörter hier eingeben …</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>Du folgst noch keinen Mitgliedern</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>LIVE-BENACHRICHTIGUNGEN</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Mich benachrichtigen, wenn meine Zuls LIVE sind</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>LIVE-BENACHRICHTIGUNGEN DER ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>ALLE ZULS ABWÄHLEN</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>ALLE ZULS AUSWÄHLEN</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>BESTÄTIGUNG IN 2 SCHRITTEN</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Wenn du dich von einem unbekannten Gerät, Dienst oder Programm aus anmeldest, fragen wir zum Schutz deines Kontos nach deinem Bestätigungscode.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Bestätigung in 2 Schritten einrichten</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>BESTÄTIGUNG IN 2 SCHRITTEN IST AKTIV</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>Bei der Anmeldung wird ein Bestätigungscode an dein Telefon geschickt</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Telefonnummer ändern</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Telefonnummer: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VIDEO &amp; AUDIO</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>KAMERA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VORSCHAU</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Erfolgsstufe der Mitglieder über den Videos anzeigen</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Neue Geschenke über den Videos anzeigen</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MIKROFON</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Für Musik optimieren</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>LAUTSPRECHER</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>PRIVATE RÄUME</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>BEIM BETRETEN EINES PRIVATEN RAUMS</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Vor dem Betreten eines Raums immer die Videovorschau zeigen</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>Smaragdgrün</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Beerenrosa</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Gebranntes Orange</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Goldgelb</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Dunkle Pflaume</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Malve</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Taupe</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation>Schwarz (Standard)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Unbekannte Farbe</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Aus, solange eine lokale Konfigurationsdatei verwendet wird</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 hat dich in einen Raum eingeladen.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 hat dich in %2 erwähnt</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>%1 wurde gerade in %2 geschrieben</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Raum betreten</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>%1 hat dir ein %2 geschickt!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>ist jetzt online</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 ist LIVE</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Ein Raum, dem du folgst, ist geöffnet</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>Brevont startet erst, wenn die Datei repariert, zurückgelegt oder nicht mehr angegeben ist.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Deine Einstellungsdatei war beschädigt. Brevont hat eine neue mit den lesbaren Einstellungen angelegt; die beschädigte Datei liegt unter %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Meinen Raum öffnen</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Meinen Raum bearbeiten</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Brevont ausblenden</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Brevont anzeigen</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Admin-Konsole anzeigen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Kontoinfos …</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Konto upgraden</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Neuen Nickname anlegen</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Unterhaltung schließen</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Eigene Nachricht festlegen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Status ändern</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Kompaktmodus verwenden</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Neuen Zul hinzufügen</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Dieses Mitglied blockieren</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Dieses Mitglied als Zul hinzufügen</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Zul entfernen</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Blockierte Zuls verwalten</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Virtuelles Geschenk senden</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>Räume suchen</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Alle Räume</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Meine Räume</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Privaten Chatraum erstellen</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Entdecken</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Alle Mitglieder einschränken</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Mein Brevont</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Zur Support-Seite</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Über Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Brevont beenden</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>Abzeichen %1</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>Chatraum mit Webcam-Pflicht</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>Der Besitzer dieses Chatraums verlangt, dass alle ihre Webcam einschalten …</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Webcam starten</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Raum verlassen</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Wenn du deine Webcam ausschaltest, verlässt du diesen Chatraum.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>Möchtest du deine Webcam wirklich ausschalten und den Raum verlassen?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Webcam anlassen</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Ja, verlassen</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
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
</TS>
