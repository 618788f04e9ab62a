<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>Licensmeddelandena saknas i den här versionen.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Om Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Byggd %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Licenser för medföljande resurser</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Ange din zuls användarnamn här</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Lägg till en Zul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Ange din zuls användarnamn i fältet ovan för att börja söka.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Rumsläge</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Avstängningar &amp; utkastningar</translation>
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
        <translation>Det gick inte att rensa chatthistoriken</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Rensa mikrofonkön</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Uppgradera ditt rum för att låsa upp fler adminfunktioner, fler medlemmar och ett rum med din egen design.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Uppgradera nu</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>I presentationsläget har en presentatör mikrofonen och huvudvideon; medlemmarna tittar och chattar.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Presentationsläge</translation>
    </message>
    <message>
        <source>Super-Admin</source>
        <translation>Superadmin</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>Få hjälp att sköta ditt chattrum genom att be vänner du litar på att bli rumsadmins!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>Användarnamnet hittades inte, kontrollera stavningen och försök igen</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Skriv användarnamnet här</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Gör till admin</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Låt superadmins hantera admins</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Rensa alla senaste</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>Vill du verkligen
 rensa ALLA utkastningar?
 (det går inte att ångra)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Rensa alla utkastningar</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Utkastade</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Sök användare</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>Vill du verkligen
 rensa ALLA avstängningar?
 (det går inte att ångra)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Rensa alla avstängningar</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Avstängda</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Hitta avstängd användare</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Rensa chatthistoriken</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Inga användare hittades</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Söker...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Sök på YouTube</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Senaste sökningar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Spelas nu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>Populärast i dag</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Nyligen spelade</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Videourval</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>YouTube-läge</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Sökresultat</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Loggar in</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Försök igen nu</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Rensa användarlistan</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Kom ihåg mig</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Återställ lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Fel svar. Försök igen.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Svara på frågan nedan för att bekräfta att det är ditt konto:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Hoppsan, vi kände inte igen de inloggningsuppgifterna.
Kontrollera dem och försök igen.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont är för närvarande offline
för underhåll.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Låt det här fönstret vara öppet eller minimerat så loggas du in automatiskt
så snart Brevont är online igen.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>Vi har problem att nå Brevont</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Låt det här fönstret vara öppet eller minimerat så loggas du in automatiskt
så snart en anslutning kan upprättas.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>Aj!
Vi kunde inte logga in dig automatiskt.
Logga in manuellt med det användarnamn och lösenord du valde när du skapade ditt konto.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>Systemets nyckelring är låst eller körs inte: sparade lösenord kan inte läsas eller kommas ihåg förrän den är tillgänglig igen.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>Le!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>Medlemmar med webbkamera får många fler meddelanden och virtuella gåvor!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>Din webbkamera slås på automatiskt när du går med i ett chattrum. Våra medlemmar älskar att se ett vänligt ansikte, det är roligare!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Starta min webbkamera automatiskt</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Stäng rummet</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>Du har stängts av från %1 av %2.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Du har stängts av från %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>Du kan inte gå med i det här rummet igen förrän din avstängning har tagits bort.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Du kan kontakta rumsägaren och be om att avstängningen tas bort.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>Du har kastats ut från %1 av %2.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Du har kastats ut från %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>Du kan inte gå med i det här rummet igen på 24 timmar.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Varje chattrum brukar ha sina egna {regler/sin egen etikett}, som ofta står i välkomstmeddelandet som visas när du går med i rummet.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>Här nedan har vi samlat den vanligaste etiketten i Brevont-rum:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Respektera rummets åldersgräns</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Ställ dig i mikrofonkön (om den finns) och vänta tills du blir uppropad innan du talar.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>Trakassera inte andra medlemmar.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>Att skriva med VERSALER räknas som att SKRIKA i chatten.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Information om rummets åldersgräns</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Stäng rummet</translation>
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
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation>Inga Zuls än: lägg till någon du känner.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Dina senaste chattar visas här</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Bläddra bland chattrum</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Klicka för att hitta personer att lägga till</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Gå med</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Lämna chattrummet</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Följ chattrummet</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Sluta följa chattrummet</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Visa chattrummets detaljer</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 chattare</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortera efter</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>Eller bjud in en vän till Brevont med den här länken:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>Eller bjud in en vän till rummet genom att dela den här länken:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>INGA RESULTAT FÖR</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>Inga resultat hittades för</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>BLÄDDRA BLAND ALLA</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>Öppna chatt</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Alla Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>Bara online</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>Nyligen online</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>I bokstavsordning</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Bara olästa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Senaste 7 dagarna</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Senaste 30 dagarna</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Rensa senaste</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blockera</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>Det här avblockerar %1, som då kan kontakta dig igen.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>Vill du verkligen avblockera %1?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Bekräfta avblockering</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Avblockera</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>Det här tar bort %1 från din Zul-lista, och beroende på dina integritetsinställningar kan hen kanske inte kontakta dig.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Vill du verkligen ta bort %1?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Bekräfta borttagning av Zul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 chattare</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Ofta använda</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Smileys &amp; personer</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Natur &amp; aktiviteter</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Resor</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Föremål</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>Sök emoji</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>Sök klistermärken</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>EMOJIER</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>KLISTERMÄRKEN</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Inga klistermärken än: skaffa några i butiken.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Öppna klistermärkesbutiken</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Acceptera</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avböj</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Videofunktioner låsta</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Lås upp alla funktioner genom att uppgradera till ett Premium-abonnemang</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Ditt nuvarande abonnemang:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>SE OBEGRÄNSAT MED VIDEOR</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>ÄNDRA STORLEK PÅ VIDEOR</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>ANVÄND VALFRI LAYOUT</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>FLYTTA VIDEOR UTANFÖR RUTNÄTET</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Uppgradera för att låsa upp alla funktioner</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Den här användaren har nått %1 - en av Brevonts största supportrar!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Hitta rum efter kategori</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Utforska chattrum efter ämnen och intressen och hitta din community.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Sök på nyckelord</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Hitta rum utifrån ett nyckelord, till exempel: politik, musik eller vänner.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Hemområdet</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>Hemområdet innehåller status för dina virtuella gåvor och all din kontoinformation. Här kan du också redigera din profil och lägga till bilder.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Aktiva chattrum</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>När du är i ett eller flera chattrum kan du enkelt gå tillbaka till dem här.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Talar nu</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>Medlemmen som just nu talar i mikrofonen eller spelar musik visas här.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Stäng av ljudet</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Klicka på den här knappen för att slå på och stänga av ljudet i chattrummet.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Starta video</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Klicka för att slå på och stänga av din video i chattrummet.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Följ rum</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>Gillar du det här chattrummet? Följ rummet så hittar du lätt tillbaka senare. Alla rum du följer finns under &apos;Mina rum&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Chattarlista</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Det här är en lista över alla medlemmar som är i chattrummet just nu. Klicka för att se deras video eller interagera med dem.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Textchattområde</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Här ser du texten, de virtuella gåvorna och klistermärkena som medlemmarna chattar med i det här rummet.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>Mikrofonkö</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>I de flesta rum behöver du ställa dig i mikrofonkön och vänta på din tur. Tryck för att se vem som väntar.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Tala i mikrofonen</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Håll ned den här knappen för att röstchatta i rummet. Medan den används är knappen inaktiverad.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Fler alternativ</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Här hittar du fler appalternativ, bland annat textzoom.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Lämna chattrummet</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>För muspekaren över rummets namn här och klicka på X för att lämna chattrummet.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Dra och släpp videor</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Dra och släpp videor för att ordna dem som du vill.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Lägg till Zul</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>Verkar den här medlemmen rolig att chatta med? Klicka på knappen Lägg till Zul så ser du när hen är online.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Senaste meddelanden</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>Under Senaste hittar du alla dina senaste konversationer. Klicka för att ta bort någon eller ändra filtret.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Visa profil</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Kolla in den här medlemmens bilder och profil. Växla mellan profilen och er konversation genom att klicka på bilden.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Skicka en virtuell gåva</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Gör ett gott intryck på din Zul genom att skicka en rolig virtuell gåva. De här söta, kaxiga eller roliga gåvorna är ett utmärkt sätt att starta en konversation.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Borta</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>Stör ej</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Osynlig</translation>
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
        <translation>Inga annonser</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>Har du redan ett konto? &lt;b&gt;Logga in&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>Genom att fortsätta bekräftar du att du är över 18 år och godkänner vår %1integritetspolicy%2 och våra %3användarvillkor%4.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>Har du inget konto? &lt;b&gt;Registrera dig&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Fortsätt med Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Fortsätt med Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Fortsätt med Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Det här Google-kontot är inte registrerat</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Det ser ut som att du försöker logga in med ett Google-konto som inte har registrerats på Brevont än.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Fortsätt registreringen med det här Google-kontot nedan, eller gå tillbaka och logga in med ett annat socialt konto.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Det här Facebook-kontot är inte registrerat</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Det ser ut som att du försöker logga in med ett Facebook-konto som inte har registrerats på Brevont än.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Fortsätt registreringen med det här Facebook-kontot nedan, eller gå tillbaka och logga in med ett annat socialt konto.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Det här Apple-kontot är inte registrerat</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Det ser ut som att du försöker logga in med ett Apple-konto som inte har registrerats på Brevont än.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Fortsätt registreringen med det här Apple-kontot nedan, eller gå tillbaka och logga in med ett annat socialt konto.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Det här telefonnumret är inte registrerat</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Det ser ut som att du försöker logga in med ett telefonnummer (%1) som inte har registrerats på Brevont än.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Fortsätt registreringen med det här telefonnumret nedan, eller gå tillbaka och logga in med ett annat socialt konto.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Den här e-postadressen är inte registrerad</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Det ser ut som att du försöker logga in med en e-postadress (%1) som inte har registrerats på Brevont än.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Fortsätt registreringen med den här e-postadressen nedan, eller gå tillbaka och logga in med ett annat socialt konto.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrera dig</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Fortsätt registreringen</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Ta mig tillbaka</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>Sopar bort spindelväven...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>Bitarna flödar långsamt i dag...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>Ser till att alla i:n har prickar...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Justerar flödeskondensatorn...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Jag lovar, det är nästan klart...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>Sätter fart på hamstern…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>Jag visste inte att färg torkade så snabbt...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>Lyssnar efter ljudet av en hand som klappar...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>Tar de tunga lyften...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>Matar enhörningar...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>Springer med sax...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>Vilket väder, va...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>Snurra gärna på stolen så länge...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Vänta... Läser manualen...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>Rullar tummarna...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>Uppfyller önskningar...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>Snurrar lyckohjulet...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Räknar baklänges från oändligheten...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>Min andra laddningsskärm är mycket snabbare...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>Hittar på kvicka repliker...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Ansluter till Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Försök igen nu</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Problem att ansluta till Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Logga in på Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Välj ett sätt att logga in</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Logga in med användarnamn</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Logga in med e-post eller telefon</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Användarnamnet är redan upptaget, välj ett annat användarnamn</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Försök igen om en stund eller besök vår %1webbplats%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Tvåstegsverifiering</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>Ange den 6-siffriga koden</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Din kod skickades till</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Behöver du hjälp?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>Fråga inte igen på den här enheten</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Skicka koden igen</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Skicka koden igen om %1 s</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verifierar...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>Vi behöver din e-postadress</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>Den behövs för att använda vissa funktioner på Brevont. Oroa dig inte, vi skickar ingen skräppost.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Registrerar...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>Registrera dig på Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Välj ett sätt att registrera dig</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>Registrera dig med e-post</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Välj ett användarnamn</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Ditt användarnamn måste ha</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>5–30 tecken</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>Användarnamnet får bara innehålla bokstäver (A-Z, a-z), siffror (0-9), mellanslag, bindestreck och understreck</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>Jag är över 18 år och godkänner Brevonts %1användarvillkor%2 och %3integritetspolicy%4</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Jag vill få nyheter om produkter och tjänster, exklusiva erbjudanden, evenemang och kampanjer från Brevont</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Skicka kod</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Säkerhetsverifiering</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Hemlig fråga</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>Behöver du hjälp? Kontakta supporten</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Hemligt svar</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Välj ett användarnamn att logga in med:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>Du har användarnamn kopplade till det här Google-kontot</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Logga in med ett befintligt användarnamn nedan, eller fortsätt genom att skapa ytterligare ett konto med det här Google-kontot.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>ANVÄND ETT ANNAT GOOGLE-KONTO</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Du har nått det högsta antalet konton (%1) som du kan skapa med det här Google-kontot:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>Du har användarnamn kopplade till det här Facebook-kontot</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Logga in med ett befintligt användarnamn nedan, eller fortsätt genom att skapa ytterligare ett konto med det här Facebook-kontot.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>ANVÄND ETT ANNAT FACEBOOK-KONTO</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Du har nått det högsta antalet konton (%1) som du kan skapa med det här Facebook-kontot:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>Du har användarnamn kopplade till det här Apple-kontot</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Logga in med ett befintligt användarnamn nedan, eller fortsätt genom att skapa ytterligare ett konto med det här Apple-kontot.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>ANVÄND ETT ANNAT APPLE-KONTO</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Du har nått det högsta antalet konton (%1) som du kan skapa med det här Apple-kontot:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>Du har användarnamn kopplade till det här telefonnumret</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Logga in med ett befintligt användarnamn nedan, eller fortsätt genom att skapa ytterligare ett konto med det här telefonnumret.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>ANVÄND ETT ANNAT TELEFONNUMMER</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Du har nått det högsta antalet konton (%1) som du kan skapa med det här telefonnumret:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>Du har användarnamn kopplade till den här e-postadressen</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Logga in med ett befintligt användarnamn nedan, eller fortsätt genom att skapa ytterligare ett konto med den här e-postadressen.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>ANVÄND EN ANNAN E-POSTADRESS</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Du har nått det högsta antalet konton (%1) som du kan skapa med den här e-postadressen:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>SKAPA YTTERLIGARE KONTO</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Högsta antalet konton har nåtts</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>%1 har nått prestationsnivå %2!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Ring igen</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Blockera uppringaren</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>BREVONT-SAMTAL</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 ringer dig...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>Ringer %1...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 är inte tillgänglig</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>FÖRSÖK IGEN</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>RADERAD ANVÄNDARE</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Det gick inte att skicka</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Det gick inte att redigera</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Det gick inte att radera</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Raderat av en administratör</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Raderat</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Raderat meddelande</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>Uppgradera för att se vem!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Visa webbkamera</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>Din version av Brevont stöder inte det här innehållet. Uppdatera appen för att visa det.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 rensade historiken %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>Chatthistoriken är avstängd eller inte tillgänglig i det här rummet</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>Inga matchande medlemmar i det här rummet, kontrollera stavningen</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 gick med i chattrummet</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 lämnade chattrummet</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 följer nu rummet</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Någon tittade på din webbkamera</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Anonym tittade på din webbkamera</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 tittade på din webbkamera</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 sänder nu live!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 slutade spela &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 har startat YouTube: spelar nu &quot;%2&quot;</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} till dig</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Du till {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Du till {admins}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} till admins</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Läser in meddelanden</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Det här meddelandet har dolts eftersom det kan innehålla olämpligt innehåll eller en osäker länk. Det har antingen flaggats av communitymedlemmar eller upptäckts av våra system för att bryta mot communityns säkerhetsregler.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>Vi har dolt det för att hålla chatten respektfull och trygg för alla.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Ladda ned bild</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Bild (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Bilden kunde inte sparas.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Fel vid inläsning av chatthistoriken</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>STÄNG</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Redigera meddelande</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Meddelandet dolt av säkerhetsskäl &lt;%1&gt;Visa ändå&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Meddelandet dolt av säkerhetsskäl &lt;%1&gt;Dölj&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 nya meddelanden</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Hoppa till senaste</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Skaffa klistermärke</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(redigerat)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Uppfattat!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Hoppa över alla</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Aktiva rum</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Senaste</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Dina Zuls</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Brevont-katalog</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>Rum som du chattar i just nu visas här</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Ändra/visa filtren för senaste</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Ändra/visa filtren för din Zul-lista</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Lista över dina Zuls som är offline</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Sök på Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Sök chattrum</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Lägg till en Zul</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Klicka för att bläddra bland chattrum</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Hitta Brevont-medlemmar som matchar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Hitta Brevont-chattrum som matchar &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Fler alternativ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>%1 fick nyligen en virtuell gåva!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Butik för virtuella gåvor</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Brevont-admin: del av Brevont-teamet; övervakar alla chattrum på plattformen</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Admin: hjälper till att hantera användare och moderera chatten</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Superadmin: leder moderatorteamet i det här chattrummet</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Rumsägare: äger och hanterar det här chattrummet</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>Skicka en virtuell gåva till %1</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Skriv ett meddelande...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Infoga emoji eller klistermärke</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Skicka en bild</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Välj en bild</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>Lägg till %1 i din Zul-lista</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Ring %1</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Kopiera meddelanden</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Visa %1s profil och bilder</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Skicka en bild</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>KÖP NU</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>Bläddra bland och upptäck roliga nya chattrum</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Visa/redigera din kontoinformation eller lägg till en profilbild</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Se din nuvarande placering och Brevonts topplistor</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>Tjäna poäng och lås upp särskilda belöningar på Brevont!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Visa vilket rum jag är i</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Ändra status eller ange ett eget meddelande</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Uppgradera ditt konto</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Ändra dina inställningar</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Sök i din Zul-lista eller hitta nya Zuls och chattrum</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Visa/redigera din kontoinformation eller lägg till en profilbild</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>Du är inte i något rum</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Hitta ett</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>Min översikt</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Topplista</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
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
        <translation>Ditt meddelande måste vara på engelska och kortare än %1 tecken. Symboler och specialtecken godtas inte.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Något gick fel hos oss när rapporten skulle skickas.
Försök igen om en stund.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Det här rummet är i presentationsläge</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>Chattrummets admin(s) måste ge dig tillåtelse att slå på din video.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Kameran begränsad</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>Du kan inte slå på kameran - en rumsadmin har begränsat din videoåtkomst.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 lämnade samtalet.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Ingen webbkamera hittades. Anslut din webbkamera eller kontrollera att rätt webbkamera är vald i inställningarna.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Vi kunde inte starta din video. Anslut din webbkamera eller kontrollera att rätt webbkamera är vald i inställningarna.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Adminkonsol: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Uppdatera sidan</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Sortera &amp; filtrera rum</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>SORTERA RUM EFTER</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTER</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Relevans</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Antal medlemmar</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Prestationsnivå</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Antal livevideor</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Dölj tomma rum</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorier</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>Rum där jag är admin</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>Rum jag följer</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>Visa alla chattrum</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Visa bara offentliga chattrum</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Visa bara privata chattrum</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ SKAPA OFFENTLIGT RUM</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ SKAPA PRIVAT RUM</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Ägare</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Utvalda</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Alla rum</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mina rum</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Sök rum</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Sök efter chattrum med nyckelord</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>18+-rum visas just nu.
Klicka för att dölja alla 18+-rum</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>18+-rum är dolda just nu.
Klicka för att visa 18+-rum</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Kopiera rummets snabbanslutningskod</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Inga (tystad)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Alla omnämnanden</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Rumsaviseringar</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Rumsbläddrare</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Läser in rum</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Alla admins</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Du kan inte skicka meddelanden just nu - en rumsadmin har begränsat din chattåtkomst</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Presentationsläge</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>Alla ögon på presentatören! Admin styr vem som får mikrofonen, så att presentatören inte blir störd.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Välj en kamera</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Videoinställningar...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>Inga videoenheter hittades.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Anslut en videoenhet för att använda en kamera.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Välj en högtalare</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Ljudinställningar...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>Inga ljudenheter hittades.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Anslut en ljudenhet för att höra ljud.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BETALD</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Du måste följa det här rummet för att kunna ‘nämna’ någon</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>FÖLJ RUMMET</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Meddela alla som följer rummet</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Meddela alla admins i rummet</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Meddela alla i rummet</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper till %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Du är osynlig - endast visningsläge</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Kom igång</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Du har inga Zuls att bjuda in just nu</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>Din väns integritetsinställningar kan hindra att hen bjuds in till det här rummet, eller så är hen redan i rummet med dig. Du kan {lägga till en zul} för att skicka en inbjudan till rummet, eller kopiera länken ovan för att bjuda in dina vänner till Brevont så att de kan vara med och ha kul!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Kasta ut</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>Håll ned knappen för att använda mikrofonen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ljud på</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Ansluter ljudtjänsten...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>Du kan inte slå på mikrofonen - en rumsadmin har begränsat din röståtkomst</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Det här rummet kräver ett lösenord</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>PRESENTATÖR</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>FRÅNKOPPLAD</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Välj en presentatör</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Det finns ingen som kan presentera just nu</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>%1 år sedan</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>%1 v sedan</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 d sedan</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 h sedan</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min sedan</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>just nu</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Välj en video</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>Det finns inga videor att visa just nu</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>Din kamera delas redan i %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Din video är på.
Klicka för att stänga av din video</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Din video är av.
Klicka för att slå på din video</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>Tysta i 1 timme</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>Tysta i 2 timmar</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>Tysta i 24 timmar</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Tysta tills jag ändrar det</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Aviseringar om omnämnanden</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Hur länge vill du tysta aviseringar om omnämnanden:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Tysta aviseringar</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Brevont-inställningar</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>Hoppsan! Något gick fel</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Ogiltig kod. Försök igen.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Snabbanslutningskoden har kopierats till urklipp</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>En uppdatering av Brevont är tillgänglig. Starta om Brevont för att uppdatera.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Den här länken kan inte öppnas härifrån.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Sätt tillbaka videon i chattrummet</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Min video</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Lås upp alla videor</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Visa alla medlemmar på video</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Öppna inställningar</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Dölj videoområdet</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Visa videoområdet</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Läser in video</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Återansluter</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Sidan lästes in men med några fel, du kanske vill %1uppdatera sidan%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Släpp bilden här</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>För att skicka den till %1</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Vänta lite medan vi försöker få dig online igen så att du kan chatta.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Dölj appen</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Avsluta Brevont</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Viska till:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>%1 kunde inte läsas in: texterna visas på engelska.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Blockera den här medlemmen</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Avblockera den här medlemmen</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Ta bort från Zul-listan</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Lägg till i Zul-listan</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>Vi har problem på vår sida med att logga in dig.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>Tidsgränsen för inloggningen överskreds</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>Tidsgränsen för registreringen överskreds</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>Koden du angav har gått ut. Klicka på knappen för att skicka igen och få en ny.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Rapportera %1</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Inställningar för mikrofonbeteende</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Tryck för att tala</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Lås mikrofonen (ljud av/på)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Röstaktiverad</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Standardinställningar för alla rum</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Välj en mikrofon</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>Inga mikrofoner hittades.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Anslut en mikrofon för att kunna tala.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Mikrofoninställningar...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>Röstaktiverat läge är en premiumfunktion för chattrum. Ägaren till det här rummet har köpt funktionen.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>Röstaktiverat läge är en premiumfunktion för chattrum. Ägaren till det här rummet har inte köpt funktionen.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>Skicka en virtuell gåva till rummet eller till medlemmar</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Titta på en medlem via webbkamera</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Du kan välja en användare via en snabbmeny</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Ändra storlek på videofönstren</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Du kan ändra storlek på videon med kontrollerna &quot;+&quot; och &quot;-&quot;</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Dra och släpp</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Dra och släpp videor för att ändra deras placering. Klicka bara på videon och dra den</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Dölj videoområdet</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Dölj hela videoområdet genom att klicka på döljknappen</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Bjud in dina zuls som är online till %1. Välj en eller flera zuls i listan nedan.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Bjud in</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Bjud in zuls till rummet</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatör</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Du har ignorerat %1 och kommer inte att se personens text eller höra personens ljud</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Klicka för att visa webbkameran</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Du tittar på videon från %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>%1 har begränsats av en av chattrummets admins</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Begränsa</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Ta bort begränsning</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Talare</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>På kamera</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Lista över medlemmar som just nu sänder sin webbkamera i det här chattrummet</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Chattar</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Lista över medlemmar i det här chattrummet</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Ta bort alla begränsningar</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Begränsa alla talare</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Radera meddelande</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>Radera ALLA meddelanden från
den här användaren</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Rapportera meddelande</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Gör till presentatör</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Ta bort från mikrofonkön</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Flytta högst upp</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Flytta längst ned</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Ta bort begränsningar</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spammar (text)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Trakasserar rummets medlemmar</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Vuxenvideo/-text i rum som inte är 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Irriterande eller oförskämd</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Visa nästa video</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Visa en annan video</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Stäng av min mikrofon</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Slå på min mikrofon</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>Skicka chattmeddelande</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Skicka viskning</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Köp en presentprenumeration</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Kopiera markering</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Kopiera meddelande</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Ignorera medlem</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Sluta ignorera medlem</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Inställningar för utseende</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Visa instruktionsvideor</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Rapportera rummet</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Vänta. Admin godkänner din begäran inom kort</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>En admin måste godkänna din begäran om att använda mikrofonen</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>Det står 1 medlem 
 i mikrofonkön</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>Det står %1 medlemmar 
 i mikrofonkön</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Du står näst på tur 
 i mikrofonkön</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>Det står 1 medlem före dig i kön</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>Det står %1 personer före dig i kön</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Du är nummer %1 
 i mikrofonkön</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Avbryt begäran</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Begär mikrofonen för att tala</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Lämna kön</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Ställ dig i kön för att tala</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Ansluter igen...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Talar nu</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>Vill du säga något?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>Ställ dig i kön för att tala</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Klicka på mikrofonen för att tala</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>Ljudet är nu avstängt som standard</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Slå på ljudet för att lyssna.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Du kan ändra standardvalet i %1inställningarna%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>Presentatören kopplades från</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Välj en annan presentatör</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Det här rummet är låst</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>Det här rummet kan innehålla innehåll eller språk för vuxna</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Du har nämnts sedan du senast gick med i det här rummet</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>Ägaren till det här chattrummet har uppgraderat till ett %1-rum.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 medlemmar följer det här rummet</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 livevideor i det här rummet</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 medlemmar chattar i det här rummet</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>Det chattas aktivt i det här rummet</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>Det här rummet kan vara inaktivt</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Det här rummet kan vara stängt</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>Det har kommit %1 meddelanden sedan du senast gick med i det här rummet</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Aktiv %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Följ</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Klicka för att visa chattrummets informationssida</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Bjud in en Brevont-medlem eller dela rummet med vänner</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Avsluta samtal</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Din mikrofon är avstängd.
Klicka för att slå på den</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Din mikrofon är på.
Klicka för att stänga av mikrofonen</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 medlemmar chattar i det här rummet</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 har skapat och äger det här chattrummet</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>Ljudet är avstängt.
Klicka för att slå på det</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>Ljudet är på.
Klicka för att stänga av ljudet</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Skicka en virtuell gåva till medlemmar</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Konfigurera tvåstegsverifiering</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>ANGE DITT TELEFONNUMMER</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>Tvåstegsverifiering aktiverad!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>Tvåstegsverifiering inaktiverad!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>Tvåstegsverifiering uppdaterad!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Din mikrofon är avstängd just nu</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Den här användaren har stängt av sin mikrofon</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Din video</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Videoinställningar</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Meddelandet raderas permanent från den här chatten</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Meddelandet raderas permanent från den här chatten för både dig och din zul</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>Radera meddelandet?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>Rapportera innehållet?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Meddelandet flaggas som olämpligt.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapportera</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>Ignorera %1?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Det här händer om du ignorerar användaren:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>Hens meddelanden döljs i offentliga rum</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>Hens mikrofon stängs av</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>Hen får ingen avisering om det.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>Radera ALLA meddelanden från %1?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Det här tar bort alla chattmeddelanden från %1 i rummet. Åtgärden går inte att ångra. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Ja, radera</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Rensa mikrofonkön</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>Vill du verkligen rensa mikrofonkön?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Du kan bara redigera ett meddelande i taget</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Osparade ändringar i ditt meddelande går förlorade</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Fortsätt redigera</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>Rensa chatthistoriken?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>Det går inte att ångra</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Rensa historiken</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Varning för vuxeninnehåll</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Rum med åldersgränsen 18+ kan visa innehåll som bara är avsett för vuxna. Visa dem ändå?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>Följa det här chattrummet?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Följ chattrummet för att ändra aviseringsinställningarna.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Vi har problem hos oss med att ställa in rummets aviseringsnivå.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Du lämnar Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Se till att du litar på webbplatsen innan du fortsätter.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Gå till webbplatsen</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Osäker länk upptäckt</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>Den här webbadressen har flaggats som potentiellt osäker.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Om du inaktiverar tvåstegsverifiering försvinner det extra skyddet för ditt konto.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>Blockerade kontakter kan inte längre ringa dig.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Avbryt viskning</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 gick offline.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>Samtalet med %1 bröts.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>Samtalet bröts.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Kasta ut användaren</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Visa profil</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Begränsa användaren</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Medlemmar som sänder live i det här chattrummet</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Skicka meddelande</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Videoinställningar</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Stoppa din video</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Ta bort begränsning</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Lossa den här videon</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Gör den här videon större</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Gör den här videon mindre</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Stäng den här videon</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Klicka för att dela din webbkamera med rummet</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Visa våra populäraste och mest intressanta chattrum</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Bläddra bland alla chattrum efter kategori</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Visa chattrum som du administrerar och följer</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Öppna nedladdningssidan</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Fönstermeny</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Lämna rummet</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Skicka meddelande</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Starta sökning</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Visa mikrofonmenyn</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Webbkamera på/av</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Visa webbkameramenyn</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Högtalare på/av</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Visa högtalarmenyn</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Välj min textfärg</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Kameror som inte visas (inget utrymme kvar på skärmen): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>Dina textchattmeddelanden är nu markerade för %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% skickade &lt;br&gt;en %%gift%% till rummet!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% skickade &lt;br&gt;en %%gift%% till %%user_to%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>%%user_from%% skickade &lt;br&gt;en gåva till %%user_to%%!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Vad är det här?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Du kan tacka genom att skicka en virtuell gåva till %%user_from%%.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Skicka gåva</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Skicka en gåva till en medlem</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Skicka en gåva till rummet eller en medlem</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 från %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Ditt kreditsaldo:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Skicka en gåva till rummet</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>Hjälp rummet att synas!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Varje gåva tar rummet närmare en ny prestationsnivå.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Välj en gåva till:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>Skicka till rummet</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Markera alla</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>Ett samtal startades i den här konversationen, men det besvarades inte.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>Ett samtal startades i den här konversationen och besvarades.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>DU HAR BJUDITS IN TILL ETT PRIVAT RUM.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>DU HAR BJUDITS IN TILL ETT RUM.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>DU HAR BLOCKERAT DEN HÄR ANVÄNDAREN.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>HEN KAN INTE SKICKA MEDDELANDEN TILL DIG OCH DU KAN INTE SKICKA MEDDELANDEN TILL HEN.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>KLICKA FÖR ATT AVBLOCKERA</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Har skickat ett meddelande till dig</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Acceptera</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Blockera medlem</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>Vill du se färre meddelanden?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Ändra dina integritetsinställningar {här}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Nyheter, specialerbjudanden och meddelanden från Brevont</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Inkommande bild</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Inkommande klistermärke</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Det här är början på din chatt med %1. Chattar är privata mellan er två. Varför inte inleda vänskapen genom att skicka en virtuell gåva till %1?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Gå med</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>Docka chatten</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>Koppla loss chatten</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Rensa historiken</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Blockera %1</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>Avblockera %1</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Tysta aviseringar för den här chatten</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Slå på aviseringar för den här chatten</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>Vill du rensa chatthistoriken?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>Det här rensar din historik. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Rensa chatthistoriken</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Rensa även för %1</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>Ett samtal startades i den här konversationen och besvarades. Det varade %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 krediter</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>Privat konto</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 tar bara emot meddelanden från medlemmar på sin Zul-lista.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Låt %1 veta att du vill chatta genom att skicka en virtuell gåva.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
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
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>Konfigurationsfiler (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Sexuellt innehåll</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Innehåll med grafisk sexuell aktivitet, nakenhet eller andra typer av sexuell aktivitet.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Våldsamt eller motbjudande innehåll</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Innehåll som är våldsamt, grafiskt eller chockerande för tittarna.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Hatiskt eller kränkande innehåll</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Innehåll som främjar hat mot skyddade grupper, utnyttjar sårbara personer eller innebär nätmobbning.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Skadliga eller farliga handlingar</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Innehåll med handlingar som kan leda till fysisk skada.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Övergrepp mot barn</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Innehåll med grooming eller kränkande kommunikation riktad mot minderåriga.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Främjar terrorism</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Innehåll som syftar till att rekrytera för terrorattacker eller på annat sätt främja terrordåd.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam eller vilseledande</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Innehåll som publiceras i massor eller på annat sätt är vilseledande.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Kränker mina rättigheter</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Upphovsrätt, integritet eller andra rättsliga klagomål.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annat</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Allt som inte täcks ovan.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Rapportera rummet %1</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Rapportera %1</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>Varför rapporterar du det här rummet?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>Varför rapporterar du den här medlemmen?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>Vi kommer att ställa några frågor som hjälper oss att utreda din rapport snabbt och noggrant.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Den här skärmbilden%2 skickas med din rapport som bevis.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Den här skärmbilden skickas med din rapport som bevis.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Stäng skärmbilden</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Berätta mer</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>Kan du berätta mer om hur den här användaren har brutit mot våra %1användarvillkor%2?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>Kan du berätta mer om hur det här rummet har brutit mot våra %1användarvillkor%2?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Skriv här...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Tack!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>Vi granskar ditt klagomål så snart som möjligt, och om vi hittar ett brott mot våra %1användarvillkor%2 vidtar vi lämpliga åtgärder.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Eftersom vi värnar om våra medlemmars integritet kommer Brevont inte att kontakta dig om utfallet av den här rapporten.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Du har redan rapporterat den här användaren och vårt team granskar rapporten.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Du har redan rapporterat det här rummet och vårt team granskar rapporten.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Borttagna: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>Det går inte att gå med i rummet eftersom länken har ändrats.
Kontakta rummets administratör för att få en ny länk.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Rum jag äger</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Nyligen besökta</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Du äger inga rum än.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Du är inte admin för några rum än.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Du har inte följt några rum än.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Du har inte besökt några rum än.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLA</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentliga</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privata</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Skapa ett privat rum</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Rummets namn</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Kräv ett lösenord</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Bara personer som känner till lösenordet kan gå med i ditt chattrum.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Skapa rum</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Byt bild</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Ange ett lösenord</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>Det gick inte att ladda upp rummets bild</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>Det gick inte att skapa rummet</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Radera det här rummet</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>Det gick inte att radera det privata rummet</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>Här finns inget att se!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>sidan med chattrum</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>Vi hittar inga chattrum som matchar din sökning...&lt;br&gt;Skapa ditt eget rum [%1] eller gå tillbaka till vår &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Välj en kategori som intresserar dig för att hitta ett rum.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Dölj chatten</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Du är tystad i %ROOMNAME%. Klicka på mikrofonikonen för att slå på ljudet igen.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>Admin har tystat dig i %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Fel lösenord</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Gå in</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>%1 användare i rummet just nu</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>Visa inte förhandsvisningen av det här rummet igen</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Du sänder redan din webbkamera i %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Länken har kopierats</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Privat rum</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Kanske senare</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Skapar länk</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopierad</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiera länk</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>Det gick inte att läsa in rumsinformationen</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>Det gick inte att ange rumsnamnet</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>Ogiltigt lösenord. Lösenord måste vara 5–12 tecken långa och får bara innehålla bokstäver och siffror.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>Det gick inte att ta bort rumsbilden</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>Det gick inte att skapa en ny rumslänk</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Skapa ny</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Spara ändringar</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Skapa ny rumslänk</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Bjud in vänner till det här rummet</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Kopiera länken nedan och klistra in den i chattar, e-post eller webbläsare.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Använd %share_icon% uppe till höger för att komma åt länken när som helst.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Chatten visas.
Klicka för att dölja rummets chatt.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>Chatten är dold. Du har nya meddelanden.
Klicka för att visa rummets chatt.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>Chatten är dold.
Klicka för att visa rummets chatt.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>Visa 18+</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Är du säker?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>Det går inte att ångra att ett rum raderas.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Ja, radera</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Rensa historiken?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>Du kommer inte att kunna ångra det här.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>Det går inte att ångra att bilder raderas.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Om du skapar en ny rumslänk kan ingen längre gå med via den gamla länken.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Du har osparade ändringar</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>Vill du spara eller ignorera dem?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Gå med med video</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Stäng av min mikrofon</translation>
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
        <translation>Ett fönster</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Flera fönster</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>CHATTLOGG</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>TEXTSTORLEK I CHATTEN</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>AVSTÅND MELLAN MEDDELANDEGRUPPER</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>LAYOUT FÖR ZUL-LISTAN</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>FÖNSTERLAYOUT</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>ANPASSA CHATTEXTEN</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>Du har inte blockerat några medlemmar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Integritet</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Meddelanden</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Chattrum</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video &amp; ljud</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Ljud &amp; aviseringar</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorm</translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation>För att veta vad du ska rita
måste du börja rita.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>Rädslan för det okända
är den största
rädslan av alla</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Senast använda status</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ALLMÄNT</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>STANDARDSTATUS</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>VÄLJ SPRÅK</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Ändra min status till borta efter 10 minuters inaktivitet</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Logga in mig automatiskt</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>VISA NÄR JAG LOGGAR IN:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>SNABBTANGENT FÖR MIKROFON</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Starta Brevont när jag loggar in</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Tryck på Ctrl eller en bokstav</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>MEDDELANDEN</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Öppna konversationen i ett nytt fönster när jag dubbelklickar på den i min Zul-lista</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>GÖR MOTTAGNA BILDER OSKARPA</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>Icke-Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inga</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Vem som får skicka chattmeddelanden till mig</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Vem som får bjuda in mig</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Vem som får skicka filer till mig</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Vem som får ringa mig</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Bara Zuls</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>INTEGRITET</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>INTEGRITETSNIVÅ</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Meddela mina Zuls när jag slår på min video i offentliga rum (utom 18+-rum)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>BLOCKERADE MEDLEMMAR</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>Kommer online</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>Skickar ett chattmeddelande till mig</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>Skickar en fil till mig</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>Använder ett av mina markerade ord</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>Spela upp ljud för chattmeddelanden</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Spela upp ett ljud när jag får ett chattmeddelande</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Spela upp ett ljud när en zul kommer online</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Spela upp ett ljud när en zul går offline</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Spela upp ett ljud när ett av mina markerade ord används</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Stoppa alla ljud när jag är i ett chattrum</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Tysta aviseringar om omnämnanden</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>LJUD &amp; AVISERINGAR</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>VISA ETT AVISERINGSFÖNSTER NÄR NÅGON</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>LJUD</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>AVISERINGAR</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>UTSEENDE</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Dölj avatarer</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Använd standardinställningar</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Min textfärg</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Visa inkommande meddelanden i svart</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>CHATTRUM</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>STORLEK PÅ LOSSAT VIDEOFÖNSTER</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Starta min video automatiskt när jag går in i chattrum</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Visa videor automatiskt när jag går med i ett chattrum</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Meddela mig om jag talar när mikrofonen är avstängd</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Rummets ljud avstängt som standard</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Visa Zuls automatiskt när det går</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>ANTAL VIDEOR SOM VISAS NÄR DU GÅR MED I ETT RUM</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>FLÖDESFILTER</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Någon tittar på min webbkamera</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Någon startar sin webbkamera</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Någon går in i chattrummet</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Någon lämnar chattrummet</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Någon följer rummet</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>MARKERADE ORD</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>Ord som du anger nedan markeras i chattrummets text. Skilj orden åt med kommatecken; versaler och gemener spelar ingen roll.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Ange ord här...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>Du följer inga medlemmar</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>LIVEAVISERINGAR</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Meddela mig när mina Zuls sänder LIVE</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>LIVEAVISERINGAR FÖR ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>AVMARKERA ALLA ZULS</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>MARKERA ALLA ZULS</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>TVÅSTEGSVERIFIERING</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Om du loggar in från en okänd enhet, tjänst eller app ber vi om din verifieringskod för att skydda ditt konto.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Konfigurera tvåstegsverifiering</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>TVÅSTEGSVERIFIERING ÄR AKTIVERAD</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>En verifieringskod skickas till din telefon när du loggar in</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Byt telefonnummer</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Stäng av</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Telefonnummer: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VIDEO &amp; LJUD</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>KAMERA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>FÖRHANDSVISNING</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Visa medlemmarnas prestationsnivå över videor</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Visa senaste gåvor över videor</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MIKROFON</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Optimera för musik</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>HÖGTALARE</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>PRIVATA RUM</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>NÄR JAG GÅR MED I ETT PRIVAT RUM</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Visa alltid förhandsvisning av video innan jag går med i ett rum</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Kungsblå</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Djuplila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrön</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelsblå</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Skogsgrön</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkos</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>Smaragdgrön</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Limegrön</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Klargrön</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Karmosinröd</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Bärrosa</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Bränd orange</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Korall</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Guldgul</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marinblå</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Mörkt plommon</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Malva</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Gråbrun</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation>Svart (standard)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Okänd färg</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Av så länge en lokal konfigurationsfil används</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 har bjudit in dig till ett rum.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 nämnde dig i %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>%1 skrevs precis i %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Gå med i rummet</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>%1 skickade en %2 till dig!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>är nu online</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 sänder LIVE</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>I %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Ett rum du följer är öppet</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Läs mer</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>Brevont startar inte förrän filen har reparerats, lagts tillbaka eller inte längre har det namnet.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Din inställningsfil var skadad. Brevont började på en ny med de inställningar som gick att läsa; den skadade filen sparades som %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Öppna mitt rum</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Redigera mitt rum</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Dölj Brevont</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Visa Brevont</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Visa adminkonsolen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Kontoinformation...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Uppgradera kontot</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Skapa ett nytt användarnamn</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Stäng konversationen</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Ange eget meddelande</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Redigera profil</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Ändra status</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Använd kompakt läge</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Lägg till en ny Zul</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Blockera den här medlemmen</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Lägg till den här medlemmen som Zul</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Ta bort Zul</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Hantera blockerade Zuls</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Skicka en virtuell gåva</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>Sök rum</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Utvalda</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Alla rum</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mina rum</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Skapa privat chattrum</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Upptäck</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Begränsa alla medlemmar</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Mitt Brevont</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Gå till supportwebbplatsen</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Rapportera ett fel</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Om Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Mitt konto</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Avsluta Brevont</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>%1-märke</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>Chattrum med krav på webbkamera</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>Ägaren till det här chattrummet kräver att alla slår på sin webbkamera…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Starta webbkamera</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Lämna rummet</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Om du stänger av webbkameran lämnar du det här chattrummet.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>Vill du verkligen stänga av webbkameran och lämna rummet?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Behåll webbkameran på</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Ja, lämna</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
</context>
</TS>
