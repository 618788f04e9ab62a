<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>De licentievermeldingen ontbreken in deze build.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Over Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Gebouwd op %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Licenties van meegeleverde bestanden</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Voer hier de gebruikersnaam van je zul in</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Zoekresultaat</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Een Zul toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Voer de gebruikersnaam van je zul in het veld hierboven in om te zoeken.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Roommodus</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Bans &amp; verwijderingen</translation>
    </message>
    <message>
        <source>Admins</source>
        <translation>Beheerders</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation>Chatgeschiedenis wissen mislukt</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Microfoonwachtrij wissen</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Upgrade je room om meer beheerfuncties, meer leden en een room in je eigen ontwerp te ontgrendelen.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Nu upgraden</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>In de presentatiemodus heeft één presentator de microfoon en de hoofdvideo; de leden kijken en chatten.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Presentatiemodus</translation>
    </message>
    <message>
        <source>Super-Admin</source>
        <translation>Superbeheerder</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>Laat je helpen bij het beheren van je chatroom door vrienden die je vertrouwt te vragen roombeheerder te worden!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>Gebruikersnaam niet gevonden, controleer de spelling en probeer het opnieuw</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Typ hier de gebruikersnaam</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Beheerder maken</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Superbeheerders mogen beheerders beheren</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Bannen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Alle recente wissen</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>Weet je zeker dat je
 ALLE verwijderingen wilt wissen?
 (dit kan niet ongedaan worden gemaakt)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Alle verwijderingen wissen</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Eruit gezet</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Gebruikers zoeken</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>Weet je zeker dat je
 ALLE bans wilt wissen?
 (dit kan niet ongedaan worden gemaakt)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Alle bans wissen</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Verbannen</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Verbannen gebruiker zoeken</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Chatgeschiedenis wissen</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Geen gebruikers gevonden</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>YouTube doorzoeken</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Recente zoekopdrachten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Nu aan het afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>Vandaag het populairst</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Onlangs afgespeeld</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Videoselectie</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>YouTube-modus</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Zoekresultaat</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Bezig met inloggen</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Nu opnieuw proberen</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Gebruikerslijst wissen</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Onthoud mij</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Wachtwoord herstellen</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Onjuist antwoord. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Beantwoord de onderstaande vraag om te bevestigen dat dit je account is:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Oeps, we herkennen deze inloggegevens niet.
Controleer ze en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont is momenteel offline
voor onderhoud.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Houd dit venster open of geminimaliseerd, dan word je automatisch
ingelogd zodra Brevont weer online is.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>We kunnen Brevont niet goed bereiken</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Houd dit venster open of geminimaliseerd, dan word je automatisch
ingelogd zodra er verbinding is.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>Au!
We konden je niet automatisch inloggen.
Log handmatig in met de gebruikersnaam en het wachtwoord die je hebt gekozen toen je je account aanmaakte.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>De sleutelbos van het systeem is vergrendeld of draait niet: opgeslagen wachtwoorden kunnen pas weer worden gelezen of onthouden als die weer beschikbaar is.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>Lachen!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>Leden met hun webcam aan krijgen veel meer berichten en virtuele cadeaus!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>Je webcam gaat automatisch aan als je een chatroom binnengaat. Onze leden zien graag een vriendelijk gezicht, dat is leuker!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Mijn webcam automatisch starten</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Room sluiten</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>Je bent door %2 verbannen uit %1.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Je bent verbannen uit %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>Je kunt deze room pas weer binnengaan als je ban is opgeheven.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Je kunt contact opnemen met de roomeigenaar en vragen om de ban op te heffen.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>Je bent door %2 uit %1 gezet.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Je bent uit %1 gezet.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>Je kunt deze room 24 uur lang niet meer binnengaan.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Elke chatroom heeft meestal zijn eigen {regels/etiquette}, vaak vermeld in het welkomstbericht dat je ziet als je de room binnengaat.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>Hieronder hebben we de meest voorkomende etiquette in Brevont-rooms verzameld:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Respecteer de classificatie van de room</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Ga in de microfoonwachtrij staan (indien beschikbaar) en wacht tot je aan de beurt bent voordat je spreekt.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>Val andere leden niet lastig.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>Typen in HOOFDLETTERS geldt in de chat als SCHREEUWEN.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Info over roomclassificatie</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Room sluiten</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation>%1d</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1u</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation>Nog geen Zuls: voeg iemand toe die je kent.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Je recente chats verschijnen hier</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Chatrooms bekijken</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Klik om mensen te zoeken en toe te voegen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Chatroom verlaten</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Chatroom volgen</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Chatroom ontvolgen</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Details van chatroom bekijken</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 chatters</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sorteren op</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>Of nodig een vriend uit voor Brevont met deze link:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>Of nodig een vriend uit voor de room door deze link te delen:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>GEEN RESULTATEN VOOR</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>Geen resultaten gevonden voor</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>ALLES BEKIJKEN</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>Chat openen</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Alle Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>Alleen online</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>Onlangs online</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Alfabetisch</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Alleen ongelezen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Afgelopen 7 dagen</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Afgelopen 30 dagen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Recente wissen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blokkeren</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>Hiermee deblokkeer je %1, die dan weer contact met je kan opnemen.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>Weet je zeker dat je %1 wilt deblokkeren?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Deblokkering bevestigen</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Deblokkeren</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>Hiermee verwijder je %1 uit je Zul-lijst. Afhankelijk van je privacyinstellingen kan die mogelijk geen contact meer met je opnemen.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Weet je zeker dat je %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Verwijderen van Zul bevestigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 chatter</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Veelgebruikt</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Smileys &amp; mensen</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Natuur &amp; activiteit</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reizen</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Voorwerpen</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>Emoji zoeken</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>Stickers zoeken</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>EMOJI&apos;S</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>STICKERS</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Nog geen stickers: haal ze in de winkel.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Stickerwinkel openen</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Videofuncties vergrendeld</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Ontgrendel alle functies door te upgraden naar een Premium-abonnement</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Je huidige abonnement:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>ONBEPERKT VIDEO&apos;S BEKIJKEN</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>FORMAAT VAN VIDEO&apos;S WIJZIGEN</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>ELKE INDELING GEBRUIKEN</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>VIDEO&apos;S BUITEN HET RASTER PLAATSEN</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Upgrade om alle functies te ontgrendelen</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Deze gebruiker heeft %1 bereikt - een van de grootste supporters van Brevont!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Rooms zoeken op categorie</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Verken chatrooms op onderwerp en interesse en ontdek je community.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Zoeken op trefwoord</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Vind rooms met een trefwoord zoals: politiek, muziek of vrienden.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Startgebied</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>Het startgebied bevat de status van je virtuele cadeaus en al je accountgegevens. Hier kun je ook je profiel bewerken en foto&apos;s toevoegen.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Actieve chatrooms</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>Zit je in een of meer chatrooms, dan ga je hier eenvoudig naar ze terug.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Nu aan het woord</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>Het lid dat nu via de microfoon praat of muziek afspeelt, wordt hier getoond.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Audio dempen</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Klik op deze knop om het geluid van de chatroom aan en uit te zetten.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Video starten</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Klik om je video in de chatroom aan en uit te zetten.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Rooms volgen</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>Vind je deze chatroom leuk? Volg hem zodat je hem later snel terugvindt. Alle rooms die je volgt, zie je in het gedeelte &apos;Mijn rooms&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Lijst met chatters</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Dit is een lijst van alle leden die nu in deze chatroom zijn. Klik om hun video te bekijken of iets met hen te doen.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Tekstchatgebied</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Hier zie je de tekst, virtuele cadeaus en stickers waarmee leden in deze room chatten.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>Microfoonwachtrij</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>In de meeste rooms moet je in de microfoonwachtrij gaan staan en op je beurt wachten. Tik om te zien wie er wachten.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Praten via je microfoon</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Houd deze knop ingedrukt om in deze room via audio te chatten. Tijdens gebruik is deze knop uitgeschakeld.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Hier vind je meer app-opties, waaronder tekstzoom.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Chatroom verlaten</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>Beweeg je muisaanwijzer hier over de naam van de room en klik op de X om de chatroom te verlaten.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Video&apos;s slepen en neerzetten</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Sleep video&apos;s om ze naar wens te rangschikken.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Zul toevoegen</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>Lijkt dit lid je leuk om mee te chatten? Klik op de knop Zul toevoegen, dan zie je wanneer die online is.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Recente berichten</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>In het gedeelte Recent vind je al je recente gesprekken. Klik om iemand te verwijderen of het filter te wijzigen.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Profiel bekijken</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Bekijk de foto&apos;s en het profiel van dit lid. Klik op deze afbeelding om te wisselen tussen het profiel en jullie gesprek.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Een virtueel cadeau sturen</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Maak een goede indruk op je Zul door een leuk virtueel cadeau te sturen. Deze schattige, brutale of grappige cadeaus zijn een prima manier om een gesprek te beginnen.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Afwezig</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Onzichtbaar</translation>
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
        <translation>Geen reclame</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>Heb je al een account? &lt;b&gt;Inloggen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>Door verder te gaan, bevestig je dat je ouder bent dan 18 jaar en ga je akkoord met ons %1privacybeleid%2 en onze %3servicevoorwaarden%4.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>Heb je nog geen account? &lt;b&gt;Registreren&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Doorgaan met Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Doorgaan met Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Doorgaan met Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Dit Google-account is niet geregistreerd</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Het lijkt erop dat je probeert in te loggen met een Google-account dat nog niet bij Brevont is geregistreerd.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Ga hieronder verder met registreren met dit Google-account, of ga terug en log in met een ander sociaal account.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Dit Facebook-account is niet geregistreerd</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Het lijkt erop dat je probeert in te loggen met een Facebook-account dat nog niet bij Brevont is geregistreerd.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Ga hieronder verder met registreren met dit Facebook-account, of ga terug en log in met een ander sociaal account.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Dit Apple-account is niet geregistreerd</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Het lijkt erop dat je probeert in te loggen met een Apple-account dat nog niet bij Brevont is geregistreerd.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Ga hieronder verder met registreren met dit Apple-account, of ga terug en log in met een ander sociaal account.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Dit telefoonnummer is niet geregistreerd</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Het lijkt erop dat je probeert in te loggen met een telefoonnummer (%1) dat nog niet bij Brevont is geregistreerd.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Ga hieronder verder met registreren met dit telefoonnummer, of ga terug en log in met een ander sociaal account.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Dit e-mailadres is niet geregistreerd</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Het lijkt erop dat je probeert in te loggen met een e-mailadres (%1) dat nog niet bij Brevont is geregistreerd.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Ga hieronder verder met registreren met dit e-mailadres, of ga terug en log in met een ander sociaal account.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Doorgaan met registreren</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Breng me terug</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>Even de spinnenwebben wegvegen...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>De bits stromen vandaag wat traag...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>Even kijken of alle puntjes op de i staan...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Fluxcondensator afstellen...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Ik zweer het, het is bijna klaar...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>De hamster aan het rennen zetten…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>Ik wist niet dat verf zo snel droogde...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>Luisteren naar het geluid van één klappende hand...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>Het zware tilwerk doen...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>Eenhoorns voeren...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>Rennen met een schaar...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>Wat een weer, hè...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>Draai gerust een rondje in je stoel...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Even geduld... De handleiding raadplegen...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>Duimen draaien...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>Wensen in vervulling laten gaan...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>Aan het rad van fortuin draaien...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Terugtellen vanaf oneindig...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>Mijn andere laadscherm is veel sneller...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>Geestige dialogen bedenken...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Verbinden met Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Nu opnieuw proberen</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Problemen met verbinden met Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Inloggen bij Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Kies een manier om in te loggen</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Inloggen met gebruikersnaam</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Inloggen met e-mail of telefoon</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Deze gebruikersnaam is al in gebruik, kies een andere gebruikersnaam</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Probeer het over enkele ogenblikken opnieuw of ga naar onze %1website%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Tweestapsverificatie</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>Voer de 6-cijferige code in</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Je code is verzonden naar</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Hulp nodig?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>Niet meer vragen op dit apparaat</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Code opnieuw verzenden</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Code opnieuw verzenden over %1s</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verifiëren...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>We hebben je e-mailadres nodig</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>Dit is nodig voor sommige functies van Brevont. Geen zorgen, we sturen je geen spam.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Registreren...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>Registreren bij Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Kies een manier om te registreren</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>Registreren met e-mail</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Kies een gebruikersnaam</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Je gebruikersnaam moet bestaan uit</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>5-30 tekens</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>Een gebruikersnaam mag alleen letters (A-Z, a-z), cijfers (0-9), spaties, streepjes en underscores bevatten</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>Ik ben ouder dan 18 jaar en ga akkoord met de %1servicevoorwaarden%2 en het %3privacybeleid%4 van Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Ik ontvang graag updates over producten en diensten, exclusieve aanbiedingen, evenementen en acties van Brevont</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Code verzenden</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Beveiligingsverificatie</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Geheime vraag</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>Hulp nodig? Neem contact op met support</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Geheim antwoord</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Kies een gebruikersnaam om mee in te loggen:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>Er zijn gebruikersnamen gekoppeld aan dit Google-account</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Log hieronder in met een bestaande gebruikersnaam of maak met dit Google-account een extra account aan.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>ANDER GOOGLE-ACCOUNT GEBRUIKEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Je hebt het maximale aantal (%1) accounts bereikt dat je met dit Google-account kunt aanmaken:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>Er zijn gebruikersnamen gekoppeld aan dit Facebook-account</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Log hieronder in met een bestaande gebruikersnaam of maak met dit Facebook-account een extra account aan.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>ANDER FACEBOOK-ACCOUNT GEBRUIKEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Je hebt het maximale aantal (%1) accounts bereikt dat je met dit Facebook-account kunt aanmaken:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>Er zijn gebruikersnamen gekoppeld aan dit Apple-account</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Log hieronder in met een bestaande gebruikersnaam of maak met dit Apple-account een extra account aan.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>ANDER APPLE-ACCOUNT GEBRUIKEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Je hebt het maximale aantal (%1) accounts bereikt dat je met dit Apple-account kunt aanmaken:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>Er zijn gebruikersnamen gekoppeld aan dit telefoonnummer</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Log hieronder in met een bestaande gebruikersnaam of maak met dit telefoonnummer een extra account aan.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>ANDER TELEFOONNUMMER GEBRUIKEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Je hebt het maximale aantal (%1) accounts bereikt dat je met dit telefoonnummer kunt aanmaken:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>Er zijn gebruikersnamen gekoppeld aan dit e-mailadres</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Log hieronder in met een bestaande gebruikersnaam of maak met dit e-mailadres een extra account aan.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>ANDER E-MAILADRES GEBRUIKEN</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Je hebt het maximale aantal (%1) accounts bereikt dat je met dit e-mailadres kunt aanmaken:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>EXTRA ACCOUNT AANMAKEN</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Maximumaantal accounts bereikt</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-mailadres</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefoonnummer</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>%1 heeft prestatieniveau %2 bereikt!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Opnieuw bellen</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Beller blokkeren</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>BREVONT-OPROEP</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 belt je...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>%1 wordt gebeld...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>OPNIEUW</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>VERWIJDERDE GEBRUIKER</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Verzenden mislukt</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Bewerken mislukt</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Verwijderen mislukt</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Verwijderd door een beheerder</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Verwijderd</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Verwijderd bericht</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>Upgrade om te zien wie!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Webcam bekijken</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>Je versie van Brevont ondersteunt deze inhoud niet. Werk de app bij om deze te bekijken.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 heeft de geschiedenis gewist op %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>Chatgeschiedenis staat uit of is niet beschikbaar in deze room</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>Geen overeenkomende leden in deze room, controleer je spelling</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 is de chatroom binnengekomen</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 heeft de chatroom verlaten</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 volgt nu de room</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Iemand heeft je webcam bekeken</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Anoniem heeft je webcam bekeken</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 heeft je webcam bekeken</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 is nu live!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 is gestopt met het afspelen van &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 heeft YouTube gestart: nu speelt &quot;%2&quot;</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} aan jou</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Jij aan {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Jij aan {beheerders}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} aan beheerders</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Berichten laden</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Dit bericht is verborgen omdat het mogelijk ongepaste inhoud of een onveilige link bevat. Het is gemeld door communityleden of door onze systemen gedetecteerd als een schending van de veiligheidsregels van de community.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>We hebben het verborgen om de chat voor iedereen respectvol en veilig te houden.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Afbeelding downloaden</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Afbeelding (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>De afbeelding kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Fout bij het laden van de chatgeschiedenis</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>SLUITEN</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Bericht bewerken</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Bericht verborgen voor de veiligheid &lt;%1&gt;Toch tonen&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Bericht verborgen voor de veiligheid &lt;%1&gt;Verbergen&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 nieuwe berichten</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Naar de nieuwste berichten</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Sticker halen</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(bewerkt)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Begrepen!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Actieve rooms</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Je Zuls</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Brevont-gids</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>Rooms waarin je nu chat, verschijnen hier</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Filters voor recente items wijzigen/bekijken</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Filters voor je Zul-lijst wijzigen/bekijken</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Lijst van je offline Zuls</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Zoeken in Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Chatroom zoeken</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Een Zul toevoegen</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Klik om chatrooms te bekijken</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Brevont-leden zoeken die overeenkomen met &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Brevont-chatrooms zoeken die overeenkomen met &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>%1 heeft onlangs een virtueel cadeau ontvangen!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Winkel voor virtuele cadeaus</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Brevont-beheerder: deel van het Brevont-team; houdt toezicht op alle chatrooms van het platform</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Beheerder: helpt gebruikers te beheren en de chat te modereren</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Superbeheerder: leidt het moderatieteam in deze chatroom</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Roomeigenaar: bezit en beheert deze chatroom</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>%1 een virtueel cadeau sturen</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Typ een bericht...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Emoji of sticker invoegen</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Een foto sturen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Kies een afbeelding</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>%1 aan je Zul-lijst toevoegen</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>%1 bellen</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Berichten kopiëren</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Profiel en foto&apos;s van %1 bekijken</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Een afbeelding sturen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>NU KOPEN</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>Ontdek leuke nieuwe chatrooms</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Je accountgegevens bekijken/bewerken of een profielfoto toevoegen</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Bekijk je huidige positie en de Brevont-ranglijsten</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>Verdien punten en ontgrendel speciale beloningen op Brevont!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Laten zien in welke room ik zit</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Status wijzigen of een eigen bericht instellen</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Je account upgraden</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Je instellingen wijzigen</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Zoek in je Zul-lijst of vind nieuwe Zuls en chatrooms</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Je accountgegevens bekijken/bewerken of een profielfoto toevoegen</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>Je zit niet in een room</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Zoek er een</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>Mijn dashboard</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Ranglijst</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Brevont Rewards</source>
        <translation>Brevont Rewards</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your message must be in English and less than %1 characters. Symbols &amp; special characters are not accepted.</source>
        <translation>Je bericht moet in het Engels zijn en korter dan %1 tekens. Symbolen en speciale tekens zijn niet toegestaan.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Er is aan onze kant iets misgegaan bij het melden.
Probeer het over enkele ogenblikken opnieuw.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Deze room staat in presentatiemodus</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>De beheerder(s) van deze chatroom moet(en) je toestemming geven om je video aan te zetten.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Camera beperkt</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>Je kunt je camera niet aanzetten - een roombeheerder heeft je videotoegang beperkt.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 heeft het gesprek verlaten.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Geen webcam gevonden. Sluit je webcam aan of controleer of de juiste webcam is gekozen in de instellingen.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>We konden je video niet starten. Sluit je webcam aan of controleer of de juiste webcam is gekozen in de instellingen.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Beheerconsole: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Pagina vernieuwen</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Rooms sorteren &amp; filteren</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>ROOMS SORTEREN OP</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Relevantie</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Aantal leden</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Prestatieniveau</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Aantal livevideo&apos;s</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Lege rooms verbergen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>Rooms die ik beheer</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>Rooms die ik volg</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>Alle chatrooms tonen</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Alleen openbare chatrooms tonen</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Alleen privéchatrooms tonen</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ OPENBARE ROOM MAKEN</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ PRIVÉROOM MAKEN</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigenaar</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Uitgelicht</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Alle rooms</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mijn rooms</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Room zoeken</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Zoek chatrooms op trefwoorden</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>18+-rooms worden nu getoond.
Klik om alle 18+-rooms te verbergen</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>18+-rooms zijn nu verborgen.
Klik om 18+-rooms te tonen</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Snelle deelnamecode van room kopiëren</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Geen (gedempt)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Alle vermeldingen</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Roommeldingen</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Roomverkenner</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Rooms laden</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Alle beheerders</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Je kunt nu geen berichten sturen - een roombeheerder heeft je chattoegang beperkt</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Presentatiemodus</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>Alle ogen op de presentator! De beheerder bepaalt wie de microfoon krijgt, zodat de presentator niet wordt afgeleid.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Kies een camera</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Video-instellingen...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>Geen videoapparaten gevonden.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Sluit een videoapparaat aan om een camera te gebruiken.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Kies een luidspreker</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Audio-instellingen...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>Geen audioapparaten gevonden.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Sluit een audioapparaat aan om geluid te horen.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BETAALD</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Je moet deze room volgen om iemand te ‘vermelden’</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>ROOM VOLGEN</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Alle volgers van de room een melding sturen</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Alle beheerders in de room een melding sturen</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Iedereen in de room een melding sturen</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper aan %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Je bent onzichtbaar - alleen kijken</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Je hebt nu geen Zuls om uit te nodigen</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>De privacyinstellingen van je vriend kunnen verhinderen dat die voor deze room wordt uitgenodigd, of die zit al met je in de room. Je kunt {een zul toevoegen} om een uitnodiging voor deze room te sturen, of de link hierboven kopiëren om je vrienden uit te nodigen voor Brevont, zodat ze mee kunnen doen!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Eruit zetten</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>Houd de knop ingedrukt om de microfoon te gebruiken</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Audiodienst verbinden...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>Je kunt je microfoon niet aanzetten - een roombeheerder heeft je spraaktoegang beperkt</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Deze room vereist een wachtwoord</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>PRESENTATOR</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>VERBROKEN</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Kies een presentator</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Er is op dit moment niemand om te presenteren</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>%1j geleden</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>%1w geleden</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1d geleden</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1u geleden</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1m geleden</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>zojuist</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Kies een video</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>Er zijn op dit moment geen video&apos;s om te bekijken</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>Je camera wordt al gedeeld in %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Je video staat aan.
Klik om je video uit te zetten</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Je video staat uit.
Klik om je video aan te zetten</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>1 uur dempen</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>2 uur dempen</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>24 uur dempen</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Dempen tot ik het wijzig</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Meldingen bij vermeldingen</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Hoe lang wil je meldingen bij vermeldingen dempen:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Meldingen dempen</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Brevont-instellingen</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>Oeps! Er is iets misgegaan</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Ongeldige code. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Snelle deelnamecode gekopieerd naar je klembord</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>Er is een update voor Brevont beschikbaar. Start Brevont opnieuw om bij te werken.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu opnieuw starten</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Deze link kan hier niet worden geopend.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Video terugzetten in de chatroom</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Mijn video</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Alle video&apos;s ontgrendelen</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Alle leden op video bekijken</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Videogebied verbergen</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Videogebied tonen</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Video laden</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Deze pagina is geladen, maar met enkele fouten. Je kunt de %1pagina vernieuwen%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Zet de afbeelding hier neer</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>Om deze naar %1 te sturen</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Even geduld, we proberen je weer online te krijgen zodat je verder kunt chatten.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>App verbergen</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Brevont afsluiten</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Fluister naar:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>%1 kon niet worden geladen: de teksten blijven in het Engels.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Dit lid blokkeren</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Dit lid deblokkeren</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Verwijderen uit Zul-lijst</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Toevoegen aan Zul-lijst</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>We hebben aan onze kant problemen met het inloggen.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>Time-out bij inlogverzoek</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>Time-out bij registratieverzoek</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>De code die je hebt ingevoerd is verlopen. Klik op de knop Opnieuw sturen om een nieuwe te krijgen.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>%1 melden</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Voorkeuren voor microfoongedrag</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Push-to-talk</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Microfoon vastzetten (dempen/dempen opheffen)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Spraakgestuurd</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Standaardvoorkeuren voor alle rooms</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Kies een microfoon</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>Geen microfoons gevonden.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Sluit een microfoon aan om te kunnen spreken.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Microfooninstellingen...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>Spraakgestuurde modus is een premiumfunctie voor chatrooms. De eigenaar van deze room heeft deze functie gekocht.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>Spraakgestuurde modus is een premiumfunctie voor chatrooms. De eigenaar van deze room heeft deze functie niet gekocht.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>De room of leden een virtueel cadeau sturen</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Een lid via de webcam bekijken</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Je kunt een gebruiker kiezen via een contextmenu</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Formaat van de videovensters wijzigen</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Je kunt het formaat van de video wijzigen met de knoppen &quot;+&quot; en &quot;-&quot;</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Slepen en neerzetten</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Sleep video&apos;s om hun positie te wijzigen. Klik gewoon op de video en sleep hem</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Videogebied verbergen</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Verberg het hele videogebied door op de knop Verbergen te klikken</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Nodig je online zuls uit om naar %1 te komen. Kies een of meer zuls uit de lijst hieronder.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Zuls uitnodigen voor de room</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentator</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Je hebt %1 genegeerd en ziet geen tekst meer van deze persoon en hoort geen audio meer</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Klik om de webcam te bekijken</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Je bekijkt de video van %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>%1 is beperkt door een van de beheerders van de chatroom</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Beperken</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Beperking opheffen</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Sprekers</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>Op cam</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Lijst van leden die nu hun webcam uitzenden in deze chatroom</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Aan het chatten</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Lijst van leden in deze chatroom</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Alle beperkingen opheffen</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Alle sprekers beperken</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Bericht verwijderen</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>ALLE berichten verwijderen van
deze gebruiker</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Bericht melden</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Als presentator instellen</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Verwijderen uit microfoonwachtrij</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Naar boven</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Naar beneden</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Beperkingen opheffen</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spammen (tekst)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Roomleden lastigvallen</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Video/tekst voor volwassenen in een room die niet 18+ is</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Irritant of onbeleefd</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Volgende video bekijken</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Andere video bekijken</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Mijn microfoon dempen</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Mijn microfoon weer aanzetten</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>Chatbericht sturen</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Fluisterbericht sturen</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Een cadeau-abonnement kopen</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Selectie kopiëren</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Bericht kopiëren</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Lid negeren</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Lid niet meer negeren</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Weergave-instellingen</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Instructievideo&apos;s tonen</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Room melden</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Even geduld. De beheerder keurt je verzoek zo meteen goed</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>Een beheerder moet je verzoek om de microfoon te gebruiken goedkeuren</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>Er staat 1 lid 
 in de microfoonwachtrij</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>Er staan %1 leden 
 in de microfoonwachtrij</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Jij bent de volgende 
 in de microfoonwachtrij</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>Er staat 1 lid voor je in de wachtrij</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>Er staan %1 mensen voor je in de wachtrij</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Je bent nummer %1 
 in de microfoonwachtrij</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Verzoek annuleren</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Microfoon aanvragen om te praten</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Wachtrij verlaten</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Vraag om te praten</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Opnieuw verbinden...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Nu aan het woord</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>Wil je iets zeggen?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>In de wachtrij om te praten</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Klik op de microfoon om te praten</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>Audio is nu standaard gedempt</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Hef het dempen van je audio op om te luisteren.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Je kunt de standaard wijzigen in de %1instellingen%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>De verbinding met de presentator is verbroken</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Kies een andere presentator</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Deze room is vergrendeld</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>Deze room kan inhoud of taal voor volwassenen bevatten</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Je bent vermeld sinds je deze room voor het laatst binnenging</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>De eigenaar van deze chatroom heeft geüpgraded naar een %1-room.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 leden volgen deze room</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 livevideo&apos;s in deze room</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 leden chatten in deze room</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>In deze room wordt actief gechat</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>Deze room is mogelijk inactief</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Deze room is mogelijk gesloten</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>Er zijn %1 berichten geweest sinds je deze room voor het laatst binnenging</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Actief %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Klik om de infopagina van de chatroom te bekijken</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Nodig een Brevont-lid uit of deel deze room met vrienden</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Gesprek beëindigen</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Je microfoon is gedempt.
Klik om het dempen op te heffen</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Je microfoon staat aan.
Klik om je microfoon te dempen</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 leden chatten in deze room</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 heeft deze chatroom gemaakt en is de eigenaar</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>Het geluid is gedempt.
Klik om het dempen op te heffen</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>Het geluid staat aan.
Klik om het geluid te dempen</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Leden een virtueel cadeau sturen</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Tweestapsverificatie instellen</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>VOER JE TELEFOONNUMMER IN</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>Tweestapsverificatie ingeschakeld!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>Tweestapsverificatie uitgeschakeld!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>Tweestapsverificatie bijgewerkt!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Je microfoon is nu gedempt</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Deze gebruiker heeft zijn microfoon gedempt</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Jouw video</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video-instellingen</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Dit bericht wordt definitief uit deze chat verwijderd</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Dit bericht wordt voor jou en je zul definitief uit deze chat verwijderd</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>Bericht verwijderen?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>Inhoud melden?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Dit bericht wordt gemarkeerd als ongepast.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Melden</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>%1 negeren?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Wat er gebeurt als je deze gebruiker negeert:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>Diens berichten in openbare rooms worden verborgen</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>Diens microfoon wordt gedempt</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>Die krijgt hier geen melding van.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>ALLE berichten van %1 verwijderen?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Hiermee worden alle chatberichten van %1 in deze room verwijderd. Dit kan niet ongedaan worden gemaakt. Wil je doorgaan?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Ja, verwijderen</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Microfoonwachtrij wissen</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>Weet je zeker dat je de microfoonwachtrij wilt wissen?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Je kunt maar één bericht tegelijk bewerken</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Niet-opgeslagen wijzigingen in je bericht gaan verloren</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Verder bewerken</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>Chatgeschiedenis wissen?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>Dit kan niet ongedaan worden gemaakt</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Waarschuwing: inhoud voor volwassenen</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Rooms met een 18+-classificatie kunnen inhoud bevatten die alleen voor volwassenen bedoeld is. Toch tonen?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>Deze chatroom volgen?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Volg deze chatroom om de meldingsinstellingen te wijzigen.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Er ging aan onze kant iets mis bij het instellen van het meldingsniveau van de room.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Je verlaat Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Zorg dat je deze site vertrouwt voordat je verdergaat.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Naar website</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Onveilige link gevonden</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>Deze URL is gemarkeerd als mogelijk onveilig.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerpen</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Als je tweestapsverificatie uitschakelt, verdwijnt de extra beveiliging van je account.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>Geblokkeerde contacten kunnen je niet meer bellen.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Fluisteren annuleren</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 is offline gegaan.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>Het gesprek met %1 is verbroken.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>Het gesprek is verbroken.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Gebruiker eruit zetten</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Profiel bekijken</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Gebruiker beperken</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Leden die live uitzenden in deze chatroom</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Bericht sturen</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Video-instellingen</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Je video stoppen</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Beperking opheffen</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Deze video losmaken</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Deze video groter maken</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Deze video kleiner maken</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Deze video sluiten</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Klik om je webcam met de room te delen</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Bekijk onze populairste en interessantste chatrooms</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Blader door alle chatrooms per categorie</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Bekijk de chatrooms die je beheert en volgt</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadpagina openen</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Venstermenu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Ruimte verlaten</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Bericht versturen</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Zoeken starten</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Microfoonmenu tonen</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Webcam aan/uit</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Webcammenu tonen</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Luidspreker aan/uit</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Luidsprekermenu tonen</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Mijn tekstkleur kiezen</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Niet getoonde camera&apos;s (geen ruimte meer op het scherm): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>Je tekstchatberichten worden nu gemarkeerd voor %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% stuurde de room &lt;br&gt;een %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% stuurde %%user_to%% &lt;br&gt;een %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>%%user_from%% stuurde %%user_to%% &lt;br&gt;een cadeau!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Wat is dit?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Je kunt %%user_from%% bedanken door een virtueel cadeau te sturen.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Cadeau sturen</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Een cadeau sturen aan een lid</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Een cadeau sturen aan de room of een lid</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Je tegoed:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Een cadeau naar de room sturen</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>Help deze room opvallen!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Elk cadeau brengt deze room dichter bij een nieuw prestatieniveau.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Kies een cadeau voor:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>Naar de room sturen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>Er is in dit gesprek een oproep gestart, maar die is niet beantwoord.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>Er is in dit gesprek een oproep gestart en beantwoord.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>JE BENT UITGENODIGD VOOR EEN PRIVÉROOM.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>JE BENT UITGENODIGD VOOR EEN ROOM.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>JE HEBT DEZE GEBRUIKER GEBLOKKEERD.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>DEZE GEBRUIKER KAN JOU GEEN BERICHTEN STUREN EN JIJ KUNT DEZE GEBRUIKER GEEN BERICHTEN STUREN.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>KLIK OM TE DEBLOKKEREN</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Heeft je een bericht gestuurd</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Lid blokkeren</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>Wil je minder berichten zien?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Wijzig je privacyinstellingen {hier}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Updates, speciale aanbiedingen en aankondigingen van Brevont</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Inkomende afbeelding</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Inkomende sticker</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Dit is het begin van je chat met %1. Chats zijn privé tussen jullie tweeën. Begin deze vriendschap door %1 een virtueel cadeau te sturen.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>Chat koppelen</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>Chat loskoppelen</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 blokkeren</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>%1 deblokkeren</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Meldingen voor deze chat dempen</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Meldingen voor deze chat weer aanzetten</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>Wil je de chatgeschiedenis wissen?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>Hiermee wis je je geschiedenis. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Chatgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Ook wissen voor %1</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>Er is in dit gesprek een oproep gestart en beantwoord. Die duurde %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 credits</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>Privéaccount</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 accepteert alleen berichten van leden op de eigen Zul-lijst.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Laat %1 weten dat je graag wilt chatten door een virtueel cadeau te sturen.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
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
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>Configuratiebestanden (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Seksuele inhoud</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Inhoud met expliciete seksuele handelingen, naaktheid of andere seksuele activiteiten.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Gewelddadige of weerzinwekkende inhoud</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Inhoud die gewelddadig, expliciet of schokkend is voor kijkers.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Haatdragende of beledigende inhoud</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Inhoud die haat tegen beschermde groepen aanwakkert, kwetsbare personen misbruikt of aan cyberpesten doet.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Schadelijke of gevaarlijke handelingen</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Inhoud met handelingen die lichamelijk letsel kunnen veroorzaken.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Kindermisbruik</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Inhoud met roofzuchtige of misbruikende communicatie gericht op minderjarigen.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Bevordert terrorisme</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Inhoud die bedoeld is om te werven voor terroristische aanslagen of die terrorisme op een andere manier bevordert.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam of misleidend</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Inhoud die massaal wordt geplaatst of anderszins misleidend is.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Schendt mijn rechten</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Auteursrecht, privacy of andere juridische klachten.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Alles wat hierboven niet valt.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Room %1 melden</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>%1 melden</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>Waarom meld je deze room?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>Waarom meld je dit lid?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>We stellen je een paar vragen, zodat we je melding snel en nauwkeurig kunnen onderzoeken.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Deze schermafbeelding%2 wordt als bewijs met je melding meegestuurd.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Deze schermafbeelding wordt als bewijs met je melding meegestuurd.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Schermafbeelding sluiten</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Vertel ons meer</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>Kun je meer details geven over hoe deze gebruiker onze %1servicevoorwaarden%2 heeft geschonden?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>Kun je meer details geven over hoe deze room onze %1servicevoorwaarden%2 heeft geschonden?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Typ hier...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Bedankt!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>We bekijken je klacht zo snel mogelijk en als we een schending van onze %1servicevoorwaarden%2 vaststellen, nemen we passende maatregelen.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Omdat we de privacy van onze leden hoog achten, neemt Brevont geen contact met je op over de uitkomst van deze melding.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Je hebt deze gebruiker al gemeld en ons team bekijkt de melding.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Je hebt deze room al gemeld en ons team bekijkt de melding.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Verwijderd: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>Kan niet deelnemen aan de room omdat de link is gewijzigd.
Vraag de roombeheerder om een nieuwe link.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Rooms die ik bezit</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Onlangs bezocht</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Je bezit nog geen rooms.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Je beheert nog geen rooms.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Je volgt nog geen rooms.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Je hebt nog geen rooms bezocht.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Een privéroom maken</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Naam van room</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Wachtwoord vereisen</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Alleen mensen die het wachtwoord kennen, kunnen aan je chatroom deelnemen.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Room maken</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Foto wijzigen</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Foto kiezen</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Voer een wachtwoord in</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>Uploaden van roomafbeelding mislukt</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>Room maken mislukt</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Deze room verwijderen</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>Verwijderen van privéroom mislukt</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>Hier valt niets te zien!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>overzichtspagina van chatrooms</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>We kunnen geen chatrooms vinden die bij je zoekopdracht passen...&lt;br&gt;Maak je eigen room [%1] of ga terug naar onze &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Kies een categorie die je interesseert om een room te vinden.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Chat verbergen</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Je bent gedempt in %ROOMNAME%. Klik op het microfoonpictogram om het dempen op te heffen.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>De beheerder heeft je gedempt in %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Binnengaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>%1 gebruiker(s) nu in de room</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>Deze roomvoorvertoning niet meer tonen</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Je zendt je webcam al uit in %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Link gekopieerd</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Privéroom</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Misschien later</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Link maken</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopiëren</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>Kan de roominfo niet laden</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>Kan de roomnaam niet instellen</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>Ongeldig wachtwoord. Wachtwoorden moeten 5-12 tekens lang zijn en mogen alleen letters en cijfers bevatten.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>Kan de roomfoto niet verwijderen</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>Kan de roomlink niet opnieuw maken</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Opnieuw maken</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Roomlink opnieuw maken</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Vrienden uitnodigen voor deze room</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Kopieer de link hieronder en plak hem in chats, e-mails of browsers.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Gebruik %share_icon% rechtsboven om deze link op elk moment te openen.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Chat wordt getoond.
Klik om de roomchat te verbergen.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>Chat is verborgen. Je hebt nieuwe berichten.
Klik om de roomchat te tonen.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>Chat is verborgen.
Klik om de roomchat te tonen.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>18+ tonen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet je het zeker?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>Het verwijderen van een room kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Ja, verwijderen</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Geschiedenis wissen?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>Je kunt dit niet ongedaan maken.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>Het verwijderen van foto&apos;s kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Als je een nieuwe roomlink maakt, kunnen mensen niet meer deelnemen via de oude link.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Je hebt niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>Wil je ze opslaan of verwerpen?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Deelnemen met video</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Mijn microfoon dempen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>Eén venster</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Meerdere vensters</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>CHATLOG</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>LETTERGROOTTE CHAT</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>RUIMTE TUSSEN BERICHTGROEPEN</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>INDELING ZUL-LIJST</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>VENSTERINDELING</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>CHATTEKST AANPASSEN</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>Je hebt geen leden geblokkeerd</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Chatroom</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; audio</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Geluid &amp; meldingen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorm</translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation>Om te weten wat je gaat tekenen,
moet je beginnen met tekenen.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>Angst voor het onbekende
is de grootste
angst van allemaal</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Laatst gebruikte status</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ALGEMEEN</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>STANDAARDSTATUS</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>TAAL INSTELLEN</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Mijn status op afwezig zetten na 10 minuten inactiviteit</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Automatisch inloggen</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>BIJ HET AANMELDEN TONEN:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>SNELTOETS MICROFOON</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Brevont starten wanneer ik inlog</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Druk op Ctrl of een letter</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>BERICHTEN</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Gesprek in een nieuw venster openen als ik erop dubbelklik in mijn Zul-lijst</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>ONTVANGEN AFBEELDINGEN VERVAGEN</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>Niet-Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Wie mij een chatbericht mag sturen</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Wie mij mag uitnodigen</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Wie mij bestanden mag sturen</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Wie mij mag bellen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Alleen Zuls</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Iedereen</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACY</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>PRIVACYNIVEAU</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Mijn Zuls laten weten wanneer ik mijn video aanzet in openbare rooms (behalve 18+-rooms)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>GEBLOKKEERDE LEDEN</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>Online komt</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>Me een chatbericht stuurt</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>Me een bestand stuurt</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>Een van mijn gemarkeerde woorden gebruikt</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>IM-geluiden afspelen</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Geluid afspelen als ik een chatbericht ontvang</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Geluid afspelen als een zul online komt</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Geluid afspelen als een zul offline gaat</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Geluid afspelen als een van mijn gemarkeerde woorden wordt gebruikt</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Alle geluiden stoppen als ik in een chatroom ben</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Meldingen bij vermeldingen dempen</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>GELUID &amp; MELDINGEN</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>TOON EEN MELDINGSVENSTER ALS IEMAND</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>GELUID</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>MELDINGEN</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>WEERGAVE</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Avatars verbergen</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Standaardinstellingen gebruiken</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Mijn tekstkleur</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Inkomende berichten in zwart tonen</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>CHATROOM</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>GROOTTE VAN LOSGEKOPPELD VIDEOVENSTER</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Mijn video automatisch starten als ik chatrooms binnenga</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Video&apos;s automatisch tonen als ik een chatroom binnenga</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Waarschuw me als ik praat terwijl ik gedempt ben</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Roomaudio standaard gedempt</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Zuls waar mogelijk automatisch bekijken</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>AANTAL VIDEO&apos;S DAT WORDT GETOOND ALS JE EEN ROOM BINNENGAAT</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>FEEDFILTER</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Iemand bekijkt mijn webcam</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Iemand start zijn webcam</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Iemand komt de chatroom binnen</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Iemand verlaat de chatroom</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Iemand volgt de room</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>GEMARKEERDE WOORDEN</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>Woorden die je hieronder invoert, worden gemarkeerd in de tekst van de chatroom. Scheid woorden met komma&apos;s; hoofdletters maken niet uit.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Voer hier woorden in...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>Je volgt nog geen leden</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>LIVEMELDINGEN</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Waarschuw me als mijn Zuls LIVE zijn</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>LIVEMELDINGEN VAN ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>ALLE ZULS DESELECTEREN</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>ALLE ZULS SELECTEREN</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>TWEESTAPSVERIFICATIE</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Als je inlogt vanaf een onbekend apparaat, een onbekende dienst of app, vragen we om je verificatiecode om je account veilig te houden.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Tweestapsverificatie instellen</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>TWEESTAPSVERIFICATIE IS INGESCHAKELD</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>Bij het inloggen wordt een verificatiecode naar je telefoon gestuurd</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Telefoonnummer wijzigen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Telefoonnummer: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VIDEO &amp; AUDIO</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMERA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VOORBEELD</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Prestatieniveau van leden over video&apos;s tonen</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Recente cadeaus over video&apos;s tonen</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MICROFOON</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Optimaliseren voor muziek</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>LUIDSPREKER</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>PRIVÉROOMS</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>BIJ DEELNAME AAN EEN PRIVÉROOM</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Altijd een videovoorbeeld tonen voordat ik een room binnenga</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Koningsblauw</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Dieppaars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Groenblauw</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Hemelsblauw</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Bosgroen</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>Smaragdgroen</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Limoengroen</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Felgroen</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Karmijnrood</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Bessenroze</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Gebrand oranje</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koraal</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Goudgeel</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Donkere pruim</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Mauve</translation>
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
        <translation>Zwart (standaard)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Onbekende kleur</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Uit zolang een lokaal configuratiebestand wordt gebruikt</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 heeft je uitgenodigd voor een room.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 heeft je vermeld in %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>%1 is zojuist getypt in %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Room binnengaan</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>%1 heeft je een %2 gestuurd!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>is nu online</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 is LIVE</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Een room die je volgt is open</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Meer informatie</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>Brevont start pas als het bestand is hersteld, teruggezet of niet langer zo heet.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Je instellingenbestand was beschadigd. Brevont is begonnen met een nieuw bestand met de instellingen die het kon lezen; het beschadigde bestand is bewaard als %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Mijn room openen</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Mijn room bewerken</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Brevont verbergen</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Brevont tonen</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Beheerconsole tonen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Accountgegevens...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Account upgraden</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Een nieuwe gebruikersnaam maken</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Gesprek sluiten</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Eigen bericht instellen</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Profiel bewerken</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Status wijzigen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Compacte modus gebruiken</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Een nieuwe Zul toevoegen</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Dit lid blokkeren</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Dit lid als Zul toevoegen</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Zul verwijderen</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Geblokkeerde Zuls beheren</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Een virtueel cadeau sturen</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>Rooms zoeken</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Uitgelicht</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Alle rooms</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mijn rooms</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Privéchatroom maken</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Ontdekken</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Alle leden beperken</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Mijn Brevont</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Naar de supportsite</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Een bug melden</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Over Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Mijn account</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Brevont afsluiten</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>%1-badge</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>Chatroom met verplichte webcam</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>De eigenaar van deze chatroom vereist dat iedereen zijn webcam aanzet…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Webcam starten</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Room verlaten</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Als je je webcam uitzet, verlaat je deze chatroom.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>Weet je zeker dat je je webcam wilt uitzetten en de room wilt verlaten?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Webcam aan laten</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Ja, verlaten</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
</TS>
