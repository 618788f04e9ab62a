<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>In questa build mancano le note di licenza.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Informazioni su Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Compilato il %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Licenze delle risorse incluse</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Inserisci qui il nickname del tuo zul</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Risultato della ricerca</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Aggiungi uno Zul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Inserisci il nickname del tuo zul nel campo qui sopra per iniziare la ricerca.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Modalità stanza</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Ban ed espulsioni</translation>
    </message>
    <message>
        <source>Admins</source>
        <translation>Amministratori</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation>Impossibile cancellare la cronologia della chat</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Svuota la coda del microfono</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Fai l&apos;upgrade della tua stanza per sbloccare più funzioni da admin, più membri e una stanza con il tuo design.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Fai l&apos;upgrade ora</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>In modalità presentazione un presentatore ha il microfono e il video principale; i membri guardano e chattano.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modalità presentazione</translation>
    </message>
    <message>
        <source>Super-Admin</source>
        <translation>Super-admin</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>Fatti aiutare a gestire la tua stanza chiedendo ad amici fidati di diventare admin della stanza!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>Nickname non trovato, controlla l&apos;ortografia e riprova</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Scrivi qui il nickname</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Rendi admin</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Consenti ai super-admin di gestire gli admin</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Ban</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Cancella tutti i recenti</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>Vuoi davvero
 cancellare TUTTE le espulsioni?
 (l&apos;operazione non può essere annullata)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Cancella tutte le espulsioni</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Espulsi</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Cerca utenti</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>Vuoi davvero
 cancellare TUTTI i ban?
 (l&apos;operazione non può essere annullata)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Cancella tutti i ban</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Bannati</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Trova utente bannato</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Svuota la cronologia della chat</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Nessun utente trovato</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Ricerca in corso...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Cerca su YouTube</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Ricerche recenti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>I più popolari di oggi</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Riprodotti di recente</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Selezione video</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>Modalità YouTube</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Risultato della ricerca</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Accesso in corso</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Cancella elenco utenti</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Reimposta password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Risposta errata. Riprova.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Per confermare che questo account è tuo, rispondi alla domanda qui sotto:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Ops, non riconosciamo questi dati di accesso.
Controllali e riprova.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont è al momento offline
per manutenzione.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Tieni questa finestra aperta o ridotta a icona e accederai automaticamente
non appena Brevont sarà di nuovo online.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>Abbiamo problemi a raggiungere Brevont</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Tieni questa finestra aperta o ridotta a icona e accederai automaticamente
non appena sarà possibile connettersi.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>Ahi!
Non siamo riusciti a farti accedere automaticamente.
Accedi manualmente con il nickname e la password che hai scelto quando hai creato il tuo account.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>Il portachiavi di sistema è bloccato o non è in esecuzione: le password salvate non possono essere lette né ricordate finché non sarà di nuovo disponibile.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>Sorridi!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>I membri in webcam ricevono molti più messaggi e regali virtuali!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>La tua webcam si accenderà automaticamente quando entri in una stanza. I nostri membri adorano vedere un volto amichevole, è più divertente!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Avvia automaticamente la mia webcam</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Chiudi la stanza</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>%2 ti ha bannato da %1.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Sei stato bannato da %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>Non potrai rientrare in questa stanza finché il ban non verrà rimosso.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Puoi contattare il proprietario della stanza e chiedere di rimuovere il ban.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>%2 ti ha espulso da %1.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Sei stato espulso da %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>Non potrai rientrare in questa stanza per 24 ore.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Ogni stanza tende ad avere le proprie {regole/buone maniere}, spesso indicate nel messaggio di benvenuto che appare quando entri nella stanza.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>Qui sotto abbiamo raccolto le regole di buone maniere più comuni nelle stanze di Brevont:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Rispetta la classificazione della stanza</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Mettiti in coda per il microfono (se disponibile) e aspetta di essere chiamato prima di parlare.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>Non molestare gli altri membri.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>Scrivere in MAIUSCOLO in chat equivale a URLARE.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Informazioni sulla classificazione della stanza</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Chiudi la stanza</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation>Ancora nessuno Zul: aggiungi qualcuno che conosci.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Le tue conversazioni recenti appariranno qui</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Sfoglia le stanze</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Fai clic per trovare persone da aggiungere</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Esci dalla stanza</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Segui la stanza</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Smetti di seguire la stanza</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Visualizza i dettagli della stanza</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 utenti</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>Oppure invita un amico su Brevont con questo link:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>Oppure invita un amico nella stanza condividendo questo link:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>NESSUN RISULTATO PER</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>Nessun risultato trovato per</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>SFOGLIA TUTTO</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>Apri conversazione</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Tutti gli Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>Solo online</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>Online di recente</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>In ordine alfabetico</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Solo non letti</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Cancella recenti</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>%1 verrà sbloccato e potrà di nuovo contattarti.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>Vuoi davvero sbloccare %1?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Conferma sblocco</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>%1 verrà rimosso dalla tua lista Zul e, a seconda delle tue impostazioni sulla privacy, potrebbe non riuscire più a contattarti.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Vuoi davvero rimuovere %1?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Conferma rimozione Zul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 utente</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Usati di frequente</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Faccine e persone</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Natura e attività</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>Cerca emoji</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>Cerca sticker</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>EMOJI</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>STICKER</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Ancora nessuno sticker: trovali nello store.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Apri lo store degli sticker</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Funzioni video bloccate</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Sblocca tutte le funzioni passando a un abbonamento Premium</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Il tuo abbonamento attuale:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>GUARDA VIDEO SENZA LIMITI</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>RIDIMENSIONA I VIDEO</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>USA QUALSIASI LAYOUT</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>PORTA I VIDEO FUORI DALLA GRIGLIA</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Fai l&apos;upgrade per sbloccare tutte le funzioni</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Questo utente ha raggiunto %1: è uno dei più grandi sostenitori di Brevont!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Trova stanze per categoria</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Esplora le stanze per argomenti e interessi e scopri la tua community.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Cerca per parola chiave</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Trova stanze in base a una parola chiave, ad esempio: Politica, Musica o Amici.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Area Home</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>L&apos;area Home contiene lo stato dei tuoi regali virtuali e tutti i dati del tuo account. Ti permette anche di modificare il profilo e aggiungere foto.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Stanze attive</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>Quando sei in una o più stanze, da quest&apos;area puoi tornarci facilmente.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Sta parlando</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>Qui viene mostrato il membro che sta parlando al microfono o riproducendo musica.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Fai clic su questo pulsante per attivare o disattivare l&apos;audio della stanza.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Avvia video</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Fai clic per attivare o disattivare il tuo video nella stanza.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Segui le stanze</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>Ti piace questa stanza? Seguila per ritrovarla facilmente in seguito. L&apos;elenco di tutte le stanze che segui si trova nell&apos;area &apos;Le mie stanze&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Elenco utenti</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Questo è l&apos;elenco di tutti i membri presenti ora in questa stanza. Fai clic per guardare il loro video o interagire con loro.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Area chat di testo</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Qui puoi vedere i testi, i regali virtuali e gli sticker che i membri usano per chattare in questa stanza.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>Coda micro</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>Nella maggior parte delle stanze dovrai metterti in coda per il microfono e aspettare il tuo turno. Tocca per vedere chi è in attesa.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Parla con il microfono</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Tieni premuto questo pulsante per chattare a voce in questa stanza. Durante l&apos;uso, questo pulsante sarà disattivato.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Qui trovi altre opzioni dell&apos;app, tra cui lo zoom del testo.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Esci dalla stanza</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>Passa il puntatore del mouse sul nome della stanza qui e fai clic sulla X per uscire dalla stanza.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Trascina i video</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Trascina i video per disporli come preferisci.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Aggiungi Zul</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>Questo membro ti sembra simpatico? Fai clic sul pulsante Aggiungi Zul per sapere quando è online.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Messaggi recenti</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>Nell&apos;area Recenti trovi tutte le tue conversazioni recenti. Fai clic per rimuovere qualcuno o cambiare il filtro.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Visualizza profilo</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Guarda le foto e il profilo di questo membro. Fai clic su questa immagine per passare dal suo profilo alla vostra conversazione e viceversa.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Invia un regalo virtuale</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Fai una buona impressione sul tuo Zul inviandogli un regalo virtuale divertente. Questi regali carini, sfacciati o buffi sono un ottimo modo per rompere il ghiaccio.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisibile</translation>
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
        <translation>Senza pub</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>Hai già un account? &lt;b&gt;Accedi&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>Continuando, confermi di avere più di 18 anni e accetti la nostra %1Informativa sulla privacy%2 e i nostri %3Termini di servizio%4.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>Non hai un account? &lt;b&gt;Registrati&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Continua con Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continua con Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Questo account Google non è registrato</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Sembra che tu stia cercando di accedere con un account Google non ancora registrato su Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Continua la registrazione con questo account Google qui sotto, oppure torna indietro e accedi con un altro account social.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Questo account Facebook non è registrato</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Sembra che tu stia cercando di accedere con un account Facebook non ancora registrato su Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Continua la registrazione con questo account Facebook qui sotto, oppure torna indietro e accedi con un altro account social.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Questo account Apple non è registrato</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Sembra che tu stia cercando di accedere con un account Apple non ancora registrato su Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Continua la registrazione con questo account Apple qui sotto, oppure torna indietro e accedi con un altro account social.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Questo numero di telefono non è registrato</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Sembra che tu stia cercando di accedere con un numero di telefono (%1) non ancora registrato su Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Continua la registrazione con questo numero di telefono qui sotto, oppure torna indietro e accedi con un altro account social.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Questo indirizzo email non è registrato</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Sembra che tu stia cercando di accedere con un indirizzo email (%1) non ancora registrato su Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Continua la registrazione con questo indirizzo email qui sotto, oppure torna indietro e accedi con un altro account social.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Continua la registrazione</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>Togliamo le ragnatele...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>Oggi i bit scorrono lenti...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>Mettiamo i puntini sulle i...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Regolazione del flusso canalizzatore...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Giuro che è quasi finito...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>Facciamo correre il criceto…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>Non sapevo che la vernice si asciugasse così in fretta...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>Ascoltiamo il suono di una mano sola che applaude...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>Facciamo il lavoro pesante...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>Diamo da mangiare agli unicorni...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>Corriamo con le forbici in mano...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>Che tempo, eh...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>Fai pure un giro sulla sedia...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Attendi... Stiamo consultando il manuale...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>Ci giriamo i pollici...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>Esaudiamo desideri...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>Giriamo la ruota della fortuna...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Conto alla rovescia dall&apos;infinito...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>L&apos;altra mia schermata di caricamento è molto più veloce...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>Inventiamo dialoghi spiritosi...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Connessione a Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Riprova ora</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Problemi di connessione a Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Accedi a Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Scegli un metodo di accesso</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Accedi con nickname</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Accedi con email o telefono</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Questo nickname è già in uso, scegline un altro</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Riprova tra qualche istante o visita il nostro %1sito web%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Verifica in due passaggi</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>Inserisci il codice a 6 cifre</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Il tuo codice è stato inviato a</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Serve aiuto?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>Non chiedere più su questo dispositivo</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Invia di nuovo il codice</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Invia di nuovo il codice tra %1 s</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verifica in corso...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>Ci serve la tua email</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>È necessaria per usare alcune funzioni di Brevont. Tranquillo, non ti invieremo spam.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Registrazione in corso...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>Registrati a Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Scegli un metodo di registrazione</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>Registrati con l&apos;email</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Scegli un nickname</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Il tuo nickname deve avere</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>Da 5 a 30 caratteri</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>Il nickname può contenere solo lettere (A-Z, a-z), numeri (0-9), spazi, trattini e trattini bassi</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>Ho più di 18 anni e accetto i %1Termini di servizio%2 e l&apos;%3Informativa sulla privacy%4 di Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Desidero ricevere da Brevont aggiornamenti su prodotti e servizi, offerte esclusive, eventi e promozioni</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Invia codice</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Verifica di sicurezza</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Domanda segreta</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>Serve aiuto? Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Risposta segreta</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Seleziona un nickname con cui accedere:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>A questo account Google sono collegati dei nickname</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Accedi con un nickname esistente qui sotto oppure continua creando un account aggiuntivo con questo account Google.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>USA UN ALTRO ACCOUNT GOOGLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Hai raggiunto il numero massimo (%1) di account che puoi creare con questo account Google:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>A questo account Facebook sono collegati dei nickname</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Accedi con un nickname esistente qui sotto oppure continua creando un account aggiuntivo con questo account Facebook.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>USA UN ALTRO ACCOUNT FACEBOOK</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Hai raggiunto il numero massimo (%1) di account che puoi creare con questo account Facebook:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>A questo account Apple sono collegati dei nickname</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Accedi con un nickname esistente qui sotto oppure continua creando un account aggiuntivo con questo account Apple.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>USA UN ALTRO ACCOUNT APPLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Hai raggiunto il numero massimo (%1) di account che puoi creare con questo account Apple:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>A questo numero di telefono sono collegati dei nickname</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Accedi con un nickname esistente qui sotto oppure continua creando un account aggiuntivo con questo numero di telefono.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>USA UN ALTRO NUMERO DI TELEFONO</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Hai raggiunto il numero massimo (%1) di account che puoi creare con questo numero di telefono:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>A questo indirizzo email sono collegati dei nickname</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Accedi con un nickname esistente qui sotto oppure continua creando un account aggiuntivo con questo indirizzo email.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>USA UN ALTRO INDIRIZZO EMAIL</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Hai raggiunto il numero massimo (%1) di account che puoi creare con questo indirizzo email:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>CREA UN ACCOUNT AGGIUNTIVO</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Numero massimo di account raggiunto</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>%1 ha raggiunto il livello di traguardi %2!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Richiama</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Blocca chiamante</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>CHIAMATA BREVONT</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 ti sta chiamando...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>Chiamata a %1...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 non è disponibile</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>RIPROVA</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>UTENTE ELIMINATO</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Modifica non riuscita</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Eliminato da un amministratore</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Messaggio eliminato</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>Fai l&apos;upgrade per vedere chi è!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Guarda la webcam</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>La tua versione di Brevont non supporta questo contenuto. Aggiorna l&apos;app per visualizzarlo.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 ha cancellato la cronologia il %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>La cronologia della chat è disattivata o non disponibile in questa stanza</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>Nessun membro corrispondente in questa stanza, controlla l&apos;ortografia</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 è entrato nella stanza</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 è uscito dalla stanza</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 ora segue la stanza</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Qualcuno ha guardato la tua webcam</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Un anonimo ha guardato la tua webcam</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 ha guardato la tua webcam</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 è ora in diretta!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 ha interrotto la riproduzione di &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 ha avviato YouTube: in riproduzione &quot;%2&quot;</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} a te</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Tu a {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Tu a {Admin}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} agli admin</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovi</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Caricamento dei messaggi</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Questo messaggio è stato nascosto perché potrebbe contenere contenuti inappropriati o un link non sicuro. È stato segnalato da membri della community o rilevato dai nostri sistemi come violazione delle regole di sicurezza della community.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>L&apos;abbiamo nascosto per mantenere la chat rispettosa e sicura per tutti.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Scarica immagine</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Immagine (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Impossibile salvare l&apos;immagine.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Errore durante il caricamento della cronologia della chat</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Modifica messaggio</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Messaggio nascosto per sicurezza &lt;%1&gt;Mostra comunque&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Messaggio nascosto per sicurezza &lt;%1&gt;Nascondi&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 nuovi messaggi</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Vai ai più recenti</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Ottieni sticker</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(modificato)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Ho capito!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Salta tutto</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Stanze attive</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>I tuoi Zuls</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Directory di Brevont</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>Qui appariranno le stanze in cui stai chattando</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Modifica/visualizza i filtri degli elementi recenti</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Modifica/visualizza i filtri della tua lista Zul</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Elenco dei tuoi Zuls offline</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Cerca su Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Cerca stanza</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Aggiungi uno Zul</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Fai clic per sfogliare le stanze</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Trova i membri di Brevont che corrispondono a &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Trova le stanze di Brevont che corrispondono a &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>%1 ha ricevuto di recente un regalo virtuale!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Negozio di regali virtuali</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Admin di Brevont: fa parte del team di Brevont; supervisiona tutte le stanze della piattaforma</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Admin: aiuta a gestire gli utenti e a moderare la chat</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Super admin: guida il team di moderazione di questa stanza</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Proprietario della stanza: possiede e gestisce questa stanza</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>Invia un regalo virtuale a %1</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Scrivi un messaggio...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Inserisci emoji o sticker</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Invia una foto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Seleziona un&apos;immagine</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>Aggiungi %1 alla tua lista Zul</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Chiama %1</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Copia messaggi</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Visualizza il profilo e le foto di %1</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Invia un&apos;immagine</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>ACQUISTA</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>Sfoglia e scopri nuove stanze divertenti</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Visualizza/modifica i dati del tuo account o aggiungi un&apos;immagine del profilo</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Controlla la tua posizione attuale e visualizza le classifiche di Brevont</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>Guadagna punti e sblocca premi speciali su Brevont!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Mostra la stanza in cui mi trovo</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Cambia stato o imposta un messaggio personalizzato</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Fai l&apos;upgrade del tuo account</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Modifica le tue impostazioni</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Cerca nella tua lista Zul o trova nuovi Zuls e stanze</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Visualizza/modifica le informazioni del tuo account o aggiungi un&apos;immagine del profilo</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>Non sei in nessuna stanza</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Trovane una</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>La mia dashboard</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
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
        <translation>Il tuo messaggio deve essere in inglese e contenere meno di %1 caratteri. Simboli e caratteri speciali non sono accettati.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Sembra che qualcosa sia andato storto da parte nostra durante la segnalazione.
Riprova tra qualche istante.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Questa stanza è in modalità presentazione</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>Gli admin di questa stanza devono autorizzarti ad attivare il tuo video.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Videocamera limitata</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>Non puoi attivare la videocamera: un admin della stanza ha limitato il tuo accesso video.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 ha lasciato la chiamata.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Nessuna webcam rilevata. Collega la webcam o verifica di aver selezionato la webcam corretta nelle impostazioni.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Impossibile avviare il video. Collega la webcam o verifica di aver selezionato la webcam corretta nelle impostazioni.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Console di amministrazione: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Aggiorna pagina</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Ordina e filtra le stanze</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>ORDINA STANZE PER</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRO</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Pertinenza</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Numero di membri</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Livello di traguardi</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Numero di video in diretta</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Nascondi stanze vuote</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>Stanze che amministro</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>Stanze che seguo</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>Mostra tutte le stanze</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Mostra solo le stanze pubbliche</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Mostra solo le stanze private</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ CREA STANZA PUBBLICA</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ CREA STANZA PRIVATA</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietario</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>In evidenza</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Tutte le stanze</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Le mie stanze</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Cerca stanza</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Cerca stanze tramite parole chiave</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>Le stanze 18+ sono visibili.
Fai clic per nascondere tutte le stanze 18+</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>Le stanze 18+ sono nascoste.
Fai clic per mostrare le stanze 18+</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Copia il codice di accesso rapido della stanza</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Nessuna (silenziate)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Tutte le menzioni</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Notifiche della stanza</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Esplora stanze</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Caricamento delle stanze</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Tutti gli admin</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Al momento non puoi inviare messaggi: un admin della stanza ha limitato il tuo accesso alla chat</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modalità presentazione</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>Tutti gli occhi sul presentatore! L&apos;accesso al microfono è controllato dall&apos;admin, così il presentatore non viene distratto.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Seleziona una videocamera</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Impostazioni video...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>Nessun dispositivo video trovato.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Per usare una videocamera, collega un dispositivo video.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Seleziona un altoparlante</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Impostazioni audio...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>Nessun dispositivo audio trovato.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Per sentire l&apos;audio, collega un dispositivo audio.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>A PAGAMENTO</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Devi seguire questa stanza per ‘menzionare’ qualcuno</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>SEGUI LA STANZA</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Invia una notifica a tutti i follower della stanza</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Invia una notifica a tutti gli admin della stanza</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Invia una notifica a tutti nella stanza</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper a %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Sei invisibile: modalità solo visualizzazione</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Al momento non hai Zuls da invitare</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>Le impostazioni sulla privacy del tuo amico potrebbero impedire di invitarlo in questa stanza, oppure potrebbe essere già nella stanza con te. Puoi {aggiungere uno zul} per inviargli un invito a questa stanza, oppure copiare il link qui sopra per invitare i tuoi amici su Brevont e farli partecipare al divertimento!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>Tieni premuto il pulsante per usare il microfono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Disattiva microfono</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva microfono</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Connessione al servizio audio...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>Non puoi attivare il microfono: un admin della stanza ha limitato il tuo accesso vocale</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Questa stanza richiede una password</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>PRESENTATORE</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>DISCONNESSO</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Seleziona un presentatore</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Al momento non c&apos;è nessuno che possa presentare</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>%1 a fa</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>%1 sett. fa</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>%1 g fa</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>%1 h fa</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>%1 min fa</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Seleziona un video</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>Al momento non ci sono video da guardare</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>La tua videocamera è già condivisa in %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Il tuo video è attivo.
Fai clic per disattivare il video</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Il tuo video è disattivato.
Fai clic per attivare il video</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>Silenzia per 1 ora</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>Silenzia per 2 ore</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>Silenzia per 24 ore</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Silenzia finché non lo cambio</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Notifiche delle menzioni</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Per quanto tempo vuoi silenziare le notifiche delle menzioni:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenzia notifiche</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Impostazioni di Brevont</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>Ops! Qualcosa è andato storto</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Codice non valido. Riprova.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Codice di accesso rapido copiato negli appunti</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>È disponibile un aggiornamento di Brevont. Riavvia Brevont per aggiornarlo.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Impossibile aprire questo link da qui.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Riporta il video nella stanza</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Il mio video</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Sblocca tutti i video</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Guarda tutti i membri in video</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Nascondi l&apos;area video</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Mostra l&apos;area video</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Caricamento del video</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Riconnessione</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Fai l&apos;upgrade</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Questa pagina è stata caricata con alcuni errori, puoi provare ad %1aggiornare la pagina%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Rilascia qui l&apos;immagine</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>Per inviarla a %1</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Resta in attesa mentre cerchiamo di riportarti online per continuare a chattare.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Nascondi app</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Esci da Brevont</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Sussurra a:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>Impossibile caricare %1: i testi restano in inglese.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Blocca questo membro</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Sblocca questo membro</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Rimuovi dalla lista Zul</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Aggiungi alla lista Zul</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>Stiamo avendo problemi da parte nostra a farti accedere.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>Richiesta di accesso scaduta</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>Richiesta di registrazione scaduta</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>Il codice inserito è scaduto. Fai clic sul pulsante di reinvio per riceverne uno nuovo.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Segnala %1</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Preferenze di comportamento del microfono</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Premi per parlare</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Blocca microfono (disattiva/riattiva)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Attivazione vocale</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Preferenze predefinite per tutte le stanze</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Seleziona un microfono</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>Nessun microfono trovato.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Per parlare, collega un microfono.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Impostazioni microfono...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>La modalità ad attivazione vocale è una funzione premium per le stanze. Il proprietario di questa stanza ha acquistato questa funzione.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>La modalità ad attivazione vocale è una funzione premium per le stanze. Il proprietario di questa stanza non ha acquistato questa funzione.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>Invia un regalo virtuale alla stanza o ai membri</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Guarda un membro in webcam</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Puoi scegliere un utente dal menu contestuale</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Ridimensiona le finestre video</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Puoi ridimensionare il video con i controlli &quot;+&quot; e &quot;-&quot;</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Trascina e rilascia</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Trascina i video per cambiarne la posizione. Basta fare clic sul video e trascinarlo</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Nascondi l&apos;area video</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Nascondi l&apos;intera area video facendo clic sul pulsante Nascondi</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Invita i tuoi zuls online a raggiungerti in %1. Scegli uno o più zuls dall&apos;elenco qui sotto.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Invita zuls nella stanza</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentatore</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Hai ignorato %1: non vedrai i suoi messaggi e non sentirai il suo audio</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Fai clic per guardare la webcam</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Stai guardando il video di %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>%1 è stato limitato da uno degli admin della stanza</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Limita</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Rimuovi limitazione</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Al microfono</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>In webcam</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Elenco dei membri che stanno trasmettendo la propria webcam in questa stanza</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>In chat</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Elenco dei membri in questa stanza</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Rimuovi tutte le limitazioni</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Limita tutti quelli al microfono</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Elimina messaggio</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>Elimina TUTTI i messaggi
di questo utente</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Segnala messaggio</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Imposta come presentatore</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Rimuovi dalla coda del microfono</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Sposta in fondo</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Rimuovi limitazioni</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spam (testo)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Molestie ai membri della stanza</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Video/testo per adulti in una stanza non 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Fastidioso o maleducato</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Guarda il video successivo</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Guarda un altro video</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Disattiva il mio microfono</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Riattiva il mio microfono</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>Invia messaggio privato</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Sussurra</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Regala un abbonamento</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Copia selezione</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copia messaggio</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Ignora membro</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Smetti di ignorare il membro</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Impostazioni dell&apos;aspetto</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Mostra i video tutorial</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Segnala stanza</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Attendi. L&apos;admin approverà a breve la tua richiesta</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>Un admin deve approvare la tua richiesta di usare il microfono</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>C&apos;è 1 membro 
 in coda per il microfono</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>Ci sono %1 membri 
 in coda per il microfono</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Sei il prossimo 
 in coda per il microfono</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>C&apos;è 1 membro prima di te in coda</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>Ci sono %1 persone prima di te in coda</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Sei il n. %1 
 in coda per il microfono</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Annulla richiesta</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Chiedi il microfono per parlare</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Esci dalla coda</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Chiedi di parlare</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Sta parlando</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>Vuoi dire qualcosa?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>Mettiti in coda per parlare</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Fai clic sul microfono per parlare</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>Ora l&apos;audio è disattivato per impostazione predefinita</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Riattiva l&apos;audio per ascoltare.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Puoi modificare l&apos;impostazione predefinita nelle %1impostazioni%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>Il presentatore si è disconnesso</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Seleziona un altro presentatore</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Questa stanza è bloccata</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>In questa stanza potrebbero esserci contenuti o linguaggio per adulti</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Sei stato menzionato dall&apos;ultima volta che sei entrato in questa stanza</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>Il proprietario di questa stanza è passato a una stanza %1.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 membri seguono questa stanza</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 video in diretta in questa stanza</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 membri chattano in questa stanza</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>In questa stanza si chatta attivamente</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>Questa stanza potrebbe essere inattiva</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Questa stanza potrebbe essere chiusa</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>Ci sono stati %1 messaggi dall&apos;ultima volta che sei entrato in questa stanza</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Attiva %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Segui</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Fai clic per vedere la pagina informativa della stanza</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Invita un membro di Brevont o condividi questa stanza con gli amici</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Termina chiamata</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Il tuo microfono è disattivato.
Fai clic per riattivarlo</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Il tuo microfono è attivo.
Fai clic per disattivare il microfono</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 membri chattano in questa stanza</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 ha creato questa stanza e ne è il proprietario</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>L&apos;audio è disattivato.
Fai clic per riattivarlo</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>L&apos;audio è attivo.
Fai clic per disattivare l&apos;audio</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Invia un regalo virtuale ai membri</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Configura la verifica in due passaggi</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>INSERISCI IL TUO NUMERO DI TELEFONO</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>Verifica in due passaggi attivata!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>Verifica in due passaggi disattivata!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>Verifica in due passaggi aggiornata!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Il tuo microfono è disattivato</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Questo utente ha disattivato il microfono</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Il tuo video</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Questo messaggio verrà eliminato definitivamente da questa chat</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Questo messaggio verrà eliminato definitivamente da questa chat, sia per te che per il tuo zul</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>Eliminare il messaggio?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>Segnalare il contenuto?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Questo messaggio verrà segnalato come inappropriato.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Segnala</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>Ignorare %1?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Se ignori questo utente:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>I suoi messaggi nelle stanze pubbliche verranno nascosti</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>Il suo microfono verrà disattivato</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>Non riceverà alcuna notifica.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>Eliminare TUTTI i messaggi di %1?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Verranno rimossi tutti i messaggi di %1 in questa stanza. L&apos;operazione non può essere annullata. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Sì, elimina</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Svuota la coda del microfono</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>Vuoi davvero svuotare la coda del microfono?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Puoi modificare un solo messaggio alla volta</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Le modifiche non salvate al tuo messaggio andranno perse</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continua a modificare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>Cancellare la cronologia della chat?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>L&apos;operazione non può essere annullata</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Avviso sui contenuti per adulti</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Le stanze classificate 18+ possono mostrare contenuti destinati solo agli adulti. Mostrarle comunque?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>Seguire questa stanza?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Segui questa stanza per modificare le impostazioni delle notifiche.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Abbiamo riscontrato un problema da parte nostra durante l&apos;impostazione del livello di notifica della stanza.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Stai per lasciare Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Assicurati che questo sito sia affidabile prima di continuare.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Vai al sito web</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Rilevato link non sicuro</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>Questo URL è stato segnalato come potenzialmente non sicuro.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Disattivando la verifica in due passaggi, il tuo account perderà la protezione aggiuntiva.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>I contatti bloccati non potranno più chiamarti.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Annulla sussurro</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 è andato offline.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>La chiamata con %1 si è interrotta.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>La chiamata si è interrotta.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Espelli utente</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Visualizza profilo</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Limita utente</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Membri in diretta in questa stanza</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Invia messaggio</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Impostazioni video</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Interrompi il tuo video</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Rimuovi limitazione</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Stacca questo video</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Ingrandisci questo video</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Rimpicciolisci questo video</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Chiudi questo video</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Fai clic per condividere la tua webcam con la stanza</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Visualizza le nostre stanze più popolari e interessanti</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Sfoglia tutte le stanze per categoria</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Visualizza le stanze che amministri e segui</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu finestra</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Esci dalla stanza</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Invia messaggio</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Avvia ricerca</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Mostra menu microfono</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Attiva/disattiva webcam</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Mostra menu webcam</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Attiva/disattiva altoparlante</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Mostra menu altoparlante</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Scegli il colore del mio testo</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Videocamere non mostrate (non c&apos;è più spazio sullo schermo): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>I tuoi messaggi nella chat di testo ora sono evidenziati per %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% ha inviato alla stanza &lt;br&gt;un %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% ha inviato a %%user_to%% &lt;br&gt;un %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>%%user_from%% ha inviato a %%user_to%% &lt;br&gt;un regalo!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Che cos&apos;è?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Puoi ringraziare %%user_from%% inviandogli un regalo virtuale.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Invia regalo</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Invia un regalo a un membro</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Invia un regalo alla stanza o a un membro</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Il tuo saldo crediti:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Invia un regalo alla stanza</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>Aiuta questa stanza a farsi notare!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Ogni regalo avvicina questa stanza a un nuovo livello di traguardi.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Scegli un regalo per:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>Invia alla stanza</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>In questa conversazione è stata avviata una chiamata, ma nessuno ha risposto.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>In questa conversazione è stata avviata una chiamata e qualcuno ha risposto.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>SEI STATO INVITATO IN UNA STANZA PRIVATA.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>SEI STATO INVITATO IN UNA STANZA.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>HAI BLOCCATO QUESTO UTENTE.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>NON POTRÀ INVIARTI MESSAGGI E TU NON POTRAI INVIARNE A LUI.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>FAI CLIC PER SBLOCCARE</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Ti ha inviato un messaggio</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Blocca membro</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>Vuoi ricevere meno messaggi?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Modifica le impostazioni sulla privacy {qui}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Novità, offerte speciali e annunci di Brevont</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Immagine in arrivo</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Sticker in arrivo</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Questo è l&apos;inizio della tua conversazione con %1. Le conversazioni private restano tra voi due. Perché non inizi questa amicizia inviando a %1 un regalo virtuale?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>Aggancia conversazione</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>Sgancia conversazione</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Blocca %1</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>Sblocca %1</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Silenzia le notifiche di questa conversazione</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Riattiva le notifiche di questa conversazione</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>Vuoi cancellare la cronologia della chat?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>La cronologia verrà cancellata. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Cancella cronologia chat</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Cancella anche per %1</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>In questa conversazione è stata avviata una chiamata e qualcuno ha risposto. È durata %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 crediti</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>Account privato</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 accetta messaggi solo dai membri della sua lista Zul.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Fai sapere a %1 che ti piacerebbe chattare inviandogli un regalo virtuale.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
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
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>File di configurazione (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Contenuti sessuali</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Contenuti che includono attività sessuali esplicite, nudità o altri tipi di attività sessuale.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Contenuti violenti o ripugnanti</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Contenuti violenti, espliciti o scioccanti per chi li guarda.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Contenuti che incitano all&apos;odio o offensivi</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Contenuti che promuovono l&apos;odio contro gruppi protetti, abusano di persone vulnerabili o costituiscono cyberbullismo.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Atti dannosi o pericolosi</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Contenuti che includono atti che possono causare danni fisici.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Abusi su minori</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Contenuti che includono comunicazioni predatorie o abusive nei confronti di minori.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Promuove il terrorismo</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Contenuti volti a reclutare per attentati terroristici o a promuovere in altro modo atti di terrorismo.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam o contenuti ingannevoli</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Contenuti pubblicati in massa o comunque di natura ingannevole.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Viola i miei diritti</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Copyright, privacy o altri reclami legali.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Tutto ciò che non rientra nei casi precedenti.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Segnala la stanza %1</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Segnala %1</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>Per quale motivo segnali questa stanza?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>Per quale motivo segnali questo membro?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>Ti faremo un paio di domande per aiutarci a esaminare la tua segnalazione in modo rapido e preciso.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Questo screenshot%2 verrà inviato insieme alla segnalazione come prova.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Questo screenshot verrà inviato insieme alla segnalazione come prova.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Chiudi screenshot</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Raccontaci di più</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>Puoi fornire maggiori dettagli su come questo utente ha violato i nostri %1termini di servizio%2?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>Puoi fornire maggiori dettagli su come questa stanza ha violato i nostri %1termini di servizio%2?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Scrivi qui...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Grazie!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>Esamineremo il tuo reclamo il prima possibile e, se riscontreremo una violazione dei nostri %1Termini di servizio (TdS)%2, prenderemo i provvedimenti opportuni.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Poiché teniamo molto alla privacy dei nostri membri, Brevont non ti contatterà riguardo all&apos;esito di questa segnalazione.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Hai già segnalato questo utente e il nostro team sta esaminando la segnalazione.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Hai già segnalato questa stanza e il nostro team sta esaminando la segnalazione.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Rimossi: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>Impossibile entrare nella stanza perché il link è cambiato.
Chiedi un nuovo link all&apos;amministratore della stanza.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Stanze di mia proprietà</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Visitate di recente</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Non possiedi ancora nessuna stanza.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Non amministri ancora nessuna stanza.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Non segui ancora nessuna stanza.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Non hai ancora visitato nessuna stanza.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TUTTE</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubbliche</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Crea una stanza privata</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome della stanza</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Richiedi una password</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Solo chi conosce la password può entrare nella tua stanza.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Crea stanza</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Cambia foto</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Scegli foto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Inserisci una password</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>Impossibile caricare l&apos;immagine della stanza</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>Impossibile creare la stanza</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Elimina questa stanza</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>Impossibile eliminare la stanza privata</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>Qui non c&apos;è niente da vedere!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>pagina dell&apos;elenco delle stanze</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>Non troviamo nessuna stanza corrispondente alla tua ricerca...&lt;br&gt;Crea la tua stanza [%1] o torna alla nostra &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Scegli una categoria che ti interessa per trovare una stanza.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Nascondi chat</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Il tuo microfono è disattivato in %ROOMNAME%. Fai clic sull&apos;icona del microfono per riattivarlo.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>L&apos;admin ha disattivato il tuo microfono in %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>Utenti al momento nella stanza: %1</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>Non mostrare più l&apos;anteprima di questa stanza</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Stai già trasmettendo la tua webcam in %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Stanza privata</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Forse più tardi</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Generazione del link</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>Impossibile caricare le informazioni della stanza</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>Impossibile impostare il nome della stanza</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>Password non valida. Le password devono essere lunghe da 5 a 12 caratteri e possono contenere solo lettere e numeri.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>Impossibile eliminare la foto della stanza</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>Impossibile rigenerare il link della stanza</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Rigenera</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Rigenera il link della stanza</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Invita amici in questa stanza</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Copia il link qui sotto e incollalo in chat, email o browser.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Usa %share_icon% in alto a destra per accedere a questo link in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Chat visibile.
Fai clic per nascondere la chat della stanza.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>Chat nascosta. Hai nuovi messaggi.
Fai clic per mostrare la chat della stanza.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>Chat nascosta.
Fai clic per mostrare la chat della stanza.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>Mostra 18+</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>L&apos;eliminazione di una stanza non può essere annullata.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Sì, elimina</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Cancellare la cronologia?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>Non potrai annullare questa operazione.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>L&apos;eliminazione delle foto non può essere annullata.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Se generi un nuovo link della stanza, non sarà più possibile entrare con il vecchio link.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Hai modifiche non salvate</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>Vuoi salvarle o scartarle?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Entra con il video</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Disattiva il mio microfono</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compatto</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>Finestra singola</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Più finestre</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>CRONOLOGIA CHAT</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>DIMENSIONE TESTO DELLA CHAT</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>SPAZIO TRA I GRUPPI DI MESSAGGI</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>LAYOUT DELLA LISTA ZUL</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>LAYOUT DELLE FINESTRE</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>PERSONALIZZAZIONE DEL TESTO DELLA CHAT</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>Non hai bloccato nessun membro</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Stanza</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Video e audio</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Suoni e notifiche</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Enorme</translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation>Per sapere cosa disegnerai,
devi iniziare a disegnare.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>La paura dell&apos;ignoto
è la più grande
di tutte le paure</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Ultimo stato usato</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERALE</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>STATO PREDEFINITO</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Imposta il mio stato su Assente dopo 10 minuti di inattività</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Accedi automaticamente</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>ALL&apos;ACCESSO, MOSTRA:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>TASTO RAPIDO DEL MICROFONO</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Avvia Brevont all&apos;accesso al computer</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Premi Ctrl o una lettera</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>MESSAGGI</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Apri la conversazione in una nuova finestra quando faccio doppio clic su di essa nella mia lista Zul</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>SFOCA LE IMMAGINI RICEVUTE</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>Non Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Chi può inviarmi messaggi privati</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Chi può invitarmi</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Chi può inviarmi file</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Chi può chiamarmi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Solo Zuls</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Chiunque</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACY</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>LIVELLO DI PRIVACY</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Avvisa i miei Zuls quando attivo il video nelle stanze pubbliche (tranne le stanze 18+)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>MEMBRI BLOCCATI</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>Si connette</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>Mi invia un messaggio privato</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>Mi invia un file</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>Viene usata una delle mie parole evidenziate</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>Riproduci i suoni dei messaggi privati</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Riproduci un suono quando ricevo un messaggio privato</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Riproduci un suono quando uno zul si connette</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Riproduci un suono quando uno zul si disconnette</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Riproduci un suono quando viene usata una delle mie parole evidenziate</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Interrompi tutti i suoni quando sono in una stanza</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Silenzia le notifiche delle menzioni</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>SUONI E NOTIFICHE</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>MOSTRA UNA FINESTRA DI NOTIFICA QUANDO QUALCUNO</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SUONI</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICHE</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>ASPETTO</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Nascondi avatar</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Usa le impostazioni predefinite</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Colore del mio testo</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Mostra i messaggi in arrivo in nero</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>STANZA</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>DIMENSIONE DELLA FINESTRA VIDEO STACCATA</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Avvia automaticamente il mio video quando entro nelle stanze</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Mostra automaticamente i video quando entro in una stanza</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Avvisami se parlo con il microfono disattivato</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Audio della stanza disattivato per impostazione predefinita</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Guarda automaticamente gli Zuls quando possibile</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>NUMERO DI VIDEO DA MOSTRARE QUANDO ENTRI IN UNA STANZA</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>FILTRO DEL FEED</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Qualcuno guarda la mia webcam</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Qualcuno avvia la sua webcam</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Qualcuno entra nella stanza</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Qualcuno esce dalla stanza</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Qualcuno segue la stanza</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>PAROLE EVIDENZIATE</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>Le parole che inserisci qui sotto verranno evidenziate nel testo della stanza. Separa le parole con virgole; maiuscole e minuscole non contano.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Inserisci le parole qui...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>Non segui nessun membro</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>NOTIFICHE DELLE DIRETTE</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Avvisami quando i miei Zuls sono IN DIRETTA</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>NOTIFICHE DELLE DIRETTE DEGLI ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>DESELEZIONA TUTTI GLI ZULS</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>SELEZIONA TUTTI GLI ZULS</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>VERIFICA IN DUE PASSAGGI</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Se accedi da un dispositivo, un servizio o un&apos;applicazione non riconosciuti, ti chiederemo il codice di verifica per proteggere il tuo account.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Configura la verifica in due passaggi</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>LA VERIFICA IN DUE PASSAGGI È ATTIVA</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>Quando accedi, riceverai un codice di verifica sul telefono</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Cambia numero di telefono</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Numero di telefono: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VIDEO E AUDIO</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>VIDEOCAMERA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Mostra il livello di traguardi dei membri sui video</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Mostra i regali recenti sui video</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MICROFONO</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Ottimizza per la musica</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>ALTOPARLANTE</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>STANZE PRIVATE</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>QUANDO ENTRO IN UNA STANZA PRIVATA</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Mostra sempre l&apos;anteprima del video prima di entrare in una stanza</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Blu reale</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Viola intenso</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Verde foresta</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>Verde smeraldo</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Verde lime</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde brillante</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Rosso cremisi</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Rosa lampone</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Arancione bruciato</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corallo</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Giallo oro</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Blu navy</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Prugna scuro</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Malva</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Tortora</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation>Nero (predefinito)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Colore sconosciuto</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Disattivato finché è in uso un file di configurazione locale</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 ti ha invitato in una stanza.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 ti ha menzionato in %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>%1 è appena stato scritto in %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Entra nella stanza</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>%1 ti ha inviato un %2!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>è ora online</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 è IN DIRETTA</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Una stanza che segui è aperta</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>Brevont non si avvierà finché il file non sarà riparato, rimesso al suo posto o rinominato.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Il file delle impostazioni era danneggiato. Brevont ne ha creato uno nuovo con le impostazioni che è riuscito a leggere; il file danneggiato è stato conservato come %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Apri la mia stanza</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Modifica la mia stanza</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Nascondi Brevont</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Mostra Brevont</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Mostra la console di amministrazione</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Dati dell&apos;account...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Fai l&apos;upgrade dell&apos;account</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Crea un nuovo nickname</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Chiudi conversazione</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Imposta messaggio personalizzato</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifica profilo</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Cambia stato</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Usa la modalità compatta</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Aggiungi un nuovo Zul</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Blocca questo membro</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Aggiungi questo membro come Zul</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Elimina Zul</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Gestisci gli Zuls bloccati</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Invia un regalo virtuale</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>Cerca stanze</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>In evidenza</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Tutte le stanze</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Le mie stanze</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Crea una stanza privata</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Scopri</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Limita tutti i membri</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Il mio Brevont</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Vai al sito dell&apos;assistenza</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Segnala un bug</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Informazioni su Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Il mio account</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Esci da Brevont</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>Badge %1</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>Stanza con webcam obbligatoria</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>Il proprietario di questa stanza richiede che tutti accendano la webcam…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Avvia webcam</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Esci dalla stanza</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Se spegni la webcam uscirai da questa stanza.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>Vuoi davvero spegnere la webcam e uscire?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Tieni la webcam accesa</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Sì, esci</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
</TS>
