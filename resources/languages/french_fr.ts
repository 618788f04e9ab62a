<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>Les mentions de licence sont absentes de cette version.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>À propos de Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Compilé le %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Licences des éléments fournis</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Saisissez ici le pseudo de votre zul</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Ajouter un Zul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Saisissez le pseudo de votre zul dans le champ ci-dessus pour lancer la recherche.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Mode du salon</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Bans et expulsions</translation>
    </message>
    <message>
        <source>Admins</source>
        <translation>Administrateurs</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation>Impossible d&apos;effacer l&apos;historique du chat</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Vider la file d&apos;attente du micro</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Passez votre salon à la version supérieure pour débloquer plus de fonctions d&apos;admin, plus de membres et un salon à votre image.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>En mode présentation, un présentateur a le micro et la vidéo principale ; les membres regardent et discutent.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Mode présentation</translation>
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
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>Faites-vous aider pour gérer votre salon en demandant à des amis de confiance de devenir admins du salon !</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>Pseudo introuvable, veuillez vérifier l&apos;orthographe et réessayer</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Saisissez le pseudo ici</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Nommer admin</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Autoriser les super-admins à gérer les admins</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Bannir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Effacer tous les récents</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>Voulez-vous vraiment
 effacer TOUTES les expulsions ?
 (action irréversible)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Effacer toutes les expulsions</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Expulsés</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Rechercher des utilisateurs</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>Voulez-vous vraiment
 effacer TOUS les bans ?
 (action irréversible)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Effacer tous les bans</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Bannis</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Trouver un utilisateur banni</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Vider l&apos;historique du chat</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Aucun utilisateur trouvé</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Rechercher sur YouTube</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Recherches récentes</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>Les plus populaires aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Lus récemment</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Sélection de vidéos</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>Mode YouTube</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Résultat de la recherche</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Réessayer maintenant</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Effacer la liste des utilisateurs</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Réponse incorrecte. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Pour confirmer qu&apos;il s&apos;agit bien de votre compte, veuillez répondre à la question ci-dessous :</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Oups, nous n&apos;avons pas reconnu ces identifiants.
Veuillez les vérifier et réessayer.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont est actuellement hors ligne
pour maintenance.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Gardez cette fenêtre ouverte ou réduite : vous serez automatiquement
reconnecté dès que Brevont sera de nouveau en ligne.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>Nous avons du mal à joindre Brevont</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Gardez cette fenêtre ouverte ou réduite : vous serez automatiquement
reconnecté dès qu&apos;une connexion sera possible.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>Aïe !
Nous n&apos;avons pas pu vous connecter automatiquement.
Veuillez vous connecter manuellement avec le pseudo et le mot de passe choisis lors de la création de votre compte.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>Le trousseau du système est verrouillé ou n’est pas lancé : les mots de passe enregistrés ne peuvent être ni lus ni mémorisés tant qu’il n’est pas de nouveau disponible.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>Souriez !</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>Les membres en webcam reçoivent beaucoup plus de messages et de cadeaux virtuels !</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>Votre webcam s&apos;allumera automatiquement quand vous rejoindrez un salon. Nos membres adorent voir un visage souriant, c&apos;est plus sympa !</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Démarrer ma webcam automatiquement</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Fermer le salon</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>Vous avez été banni de %1 par %2.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Vous avez été banni de %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>Vous ne pourrez plus rejoindre ce salon tant que votre ban n&apos;aura pas été levé.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Vous pouvez contacter le propriétaire du salon pour lui demander de lever le ban.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>Vous avez été expulsé de %1 par %2.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Vous avez été expulsé de %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>Vous ne pourrez pas rejoindre ce salon pendant 24 heures.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Chaque salon a généralement ses propres {règles/usages}, souvent indiqués dans le message de bienvenue affiché quand vous rejoignez le salon.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>Voici les règles de savoir-vivre les plus courantes dans les salons Brevont :</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Respectez la classification du salon</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Rejoignez la file d&apos;attente du micro (si elle existe) et attendez d&apos;être appelé avant de parler.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>Ne harcelez pas les autres membres.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>Écrire en MAJUSCULES équivaut à CRIER dans le chat.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Infos sur la classification du salon</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Fermer le salon</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation>%1 j</translation>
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
        <translation>Pas encore de Zuls : ajoutez quelqu&apos;un que vous connaissez.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Vos conversations récentes s&apos;afficheront ici</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Parcourir les salons</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Cliquez pour trouver des personnes à ajouter</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Quitter le salon</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Suivre le salon</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Ne plus suivre le salon</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Voir les détails du salon</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 participants</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>Ou invitez un ami sur Brevont avec ce lien :</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>Ou invitez un ami dans le salon en partageant ce lien :</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>AUCUN RÉSULTAT POUR</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>Aucun résultat pour</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>TOUT PARCOURIR</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>Ouvrir la conversation</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Tous les Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>En ligne uniquement</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>Récemment en ligne</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Par ordre alphabétique</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Non lus uniquement</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Effacer les récents</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquer</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>%1 sera débloqué et pourra de nouveau vous contacter.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>Voulez-vous vraiment débloquer %1 ?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Confirmer le déblocage</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Débloquer</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>%1 sera retiré de votre liste de Zuls et, selon vos paramètres de confidentialité, ne pourra peut-être plus vous contacter.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Voulez-vous vraiment retirer %1 ?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Confirmer le retrait du Zul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 participant</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Fréquemment utilisés</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Smileys et personnes</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Nature et activités</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Voyages</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>Rechercher un émoji</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>Rechercher des stickers</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>ÉMOJIS</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>STICKERS</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Pas encore de stickers : trouvez-en dans la boutique.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Ouvrir la boutique de stickers</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Fonctions vidéo verrouillées</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Débloquez toutes les fonctions en passant à un abonnement Premium</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Votre abonnement actuel :</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>REGARDER DES VIDÉOS SANS LIMITE</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>REDIMENSIONNER LES VIDÉOS</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>TOUTES LES DISPOSITIONS</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>SORTIR LES VIDÉOS DE LA GRILLE</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Passez à la version supérieure pour débloquer toutes les fonctions</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Cet utilisateur a atteint %1 : il fait partie des meilleurs soutiens de Brevont !</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Trouver des salons par catégorie</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Explorez les salons par thèmes et centres d&apos;intérêt pour découvrir votre communauté.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Rechercher par mot-clé</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Trouvez des salons à partir d&apos;un mot-clé, par exemple : Politique, Musique ou Amis.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Espace Accueil</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>L&apos;espace Accueil contient l&apos;état de vos cadeaux virtuels et toutes les informations de votre compte. Vous pouvez aussi y modifier votre profil et ajouter des photos.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Salons actifs</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>Lorsque vous êtes dans un ou plusieurs salons, vous pouvez facilement y revenir depuis cette zone.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Au micro</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>Le membre qui parle actuellement au micro ou diffuse de la musique s&apos;affiche ici.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Cliquez sur ce bouton pour activer ou couper le son du salon.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Lancer la vidéo</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Cliquez pour activer ou désactiver votre vidéo dans le salon.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Suivre des salons</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>Ce salon vous plaît ? Suivez-le pour y accéder facilement plus tard. Retrouvez tous les salons que vous suivez dans l&apos;espace &apos;Mes salons&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Liste des participants</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Voici la liste de tous les membres présents dans ce salon. Cliquez pour voir leur vidéo ou interagir avec eux.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Zone de chat textuel</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Vous voyez ici les messages, cadeaux virtuels et stickers que les membres utilisent pour discuter dans ce salon.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>File du micro</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>Dans la plupart des salons, vous devez rejoindre la file d&apos;attente du micro et attendre votre tour. Touchez pour voir qui attend.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Parler avec votre micro</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Cliquez sur ce bouton et maintenez-le enfoncé pour discuter à voix haute dans ce salon. Lorsqu&apos;il est utilisé, ce bouton est désactivé.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Retrouvez ici d&apos;autres options de l&apos;application, dont le zoom du texte.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Quitter le salon</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>Passez le pointeur de la souris sur le nom du salon ici et cliquez sur le X pour quitter le salon.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Glisser-déposer les vidéos</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Faites glisser les vidéos pour les disposer comme vous le souhaitez.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Ajouter un Zul</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>Ce membre a l&apos;air sympa ? Cliquez sur le bouton Ajouter un Zul pour savoir quand il est en ligne.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Messages récents</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>Dans l&apos;espace Récents, vous trouverez toutes vos conversations récentes. Cliquez pour retirer quelqu&apos;un ou changer le filtre.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Voir le profil</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Découvrez les photos et le profil de ce membre. Cliquez sur cette image pour passer de son profil à votre conversation.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Envoyer un cadeau virtuel</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Faites bonne impression auprès de votre Zul en lui envoyant un cadeau virtuel amusant. Ces cadeaux mignons, espiègles ou drôles sont parfaits pour lancer la conversation.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Brevont</source>
        <translation>Brevont</translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <translation>Sans pub</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>Vous avez déjà un compte ? &lt;b&gt;Se connecter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>En continuant, vous confirmez avoir plus de 18 ans et acceptez notre %1Politique de confidentialité%2 et nos %3Conditions d&apos;utilisation%4.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>Vous n&apos;avez pas de compte ? &lt;b&gt;S&apos;inscrire&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Continuer avec Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Ce compte Google n&apos;est pas inscrit</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Il semble que vous essayiez de vous connecter avec un compte Google qui n&apos;est pas encore inscrit sur Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Poursuivez l&apos;inscription avec ce compte Google ci-dessous, ou revenez en arrière pour vous connecter avec un autre compte de réseau social.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Ce compte Facebook n&apos;est pas inscrit</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Il semble que vous essayiez de vous connecter avec un compte Facebook qui n&apos;est pas encore inscrit sur Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Poursuivez l&apos;inscription avec ce compte Facebook ci-dessous, ou revenez en arrière pour vous connecter avec un autre compte de réseau social.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Ce compte Apple n&apos;est pas inscrit</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Il semble que vous essayiez de vous connecter avec un compte Apple qui n&apos;est pas encore inscrit sur Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Poursuivez l&apos;inscription avec ce compte Apple ci-dessous, ou revenez en arrière pour vous connecter avec un autre compte de réseau social.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Ce numéro de téléphone n&apos;est pas inscrit</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Il semble que vous essayiez de vous connecter avec un numéro de téléphone (%1) qui n&apos;est pas encore inscrit sur Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Poursuivez l&apos;inscription avec ce numéro de téléphone ci-dessous, ou revenez en arrière pour vous connecter avec un autre compte de réseau social.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Cette adresse e-mail n&apos;est pas inscrite</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Il semble que vous essayiez de vous connecter avec une adresse e-mail (%1) qui n&apos;est pas encore inscrite sur Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Poursuivez l&apos;inscription avec cette adresse e-mail ci-dessous, ou revenez en arrière pour vous connecter avec un autre compte de réseau social.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;inscrire</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Poursuivre l&apos;inscription</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Revenir en arrière</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>On enlève les toiles d&apos;araignée...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>Les bits circulent lentement aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>On met les points sur les i...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Réglage du convecteur temporel...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Promis, c&apos;est presque fini...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>On fait tourner le hamster…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>Je ne savais pas que la peinture séchait si vite...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>À l&apos;écoute du son d&apos;une seule main qui applaudit...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>On s&apos;occupe du gros œuvre...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>On nourrit les licornes...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>On court avec des ciseaux...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>Quel temps, hein...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>N&apos;hésitez pas à tourner sur votre chaise...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Veuillez patienter... On consulte le manuel...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>On se tourne les pouces...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>On exauce des vœux...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>On fait tourner la roue de la fortune...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Compte à rebours depuis l&apos;infini...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>Mon autre écran de chargement est bien plus rapide...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>On invente des répliques pleines d&apos;esprit...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Connexion à Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Réessayer maintenant</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Difficultés de connexion à Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Se connecter à Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Choisissez un mode de connexion</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Se connecter avec un pseudo</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Se connecter avec un e-mail ou un téléphone</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Ce pseudo est déjà pris, veuillez en choisir un autre</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Réessayez dans quelques instants ou rendez-vous sur notre %1site web%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Validation en deux étapes</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>Saisissez le code à 6 chiffres</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Votre code a été envoyé à</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Besoin d&apos;aide ?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>Ne plus demander sur cet appareil</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Renvoyer le code</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Renvoyer le code dans %1 s</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>Nous avons besoin de votre e-mail</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>Il est nécessaire pour utiliser certaines fonctions de Brevont. Rassurez-vous, nous ne vous enverrons pas de spam.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Inscription...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>S&apos;inscrire sur Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Choisissez un mode d&apos;inscription</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>S&apos;inscrire avec un e-mail</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Choisissez un pseudo</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Votre pseudo doit comporter</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>5 à 30 caractères</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>Le pseudo ne peut contenir que des lettres (A-Z, a-z), des chiffres (0-9), des espaces, des tirets et des traits de soulignement</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>J&apos;ai plus de 18 ans et j&apos;accepte les %1Conditions d&apos;utilisation%2 et la %3Politique de confidentialité%4 de Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Je souhaite recevoir de la part de Brevont des nouvelles sur ses produits et services, des offres exclusives, des événements et des promotions</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Vérification de sécurité</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Question secrète</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>Besoin d&apos;aide ? Contactez l&apos;assistance</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Réponse secrète</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Sélectionnez un pseudo pour vous connecter :</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>Des pseudos sont associés à ce compte Google</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Connectez-vous ci-dessous avec un pseudo existant, ou continuez en créant un compte supplémentaire avec ce compte Google.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>UTILISER UN AUTRE COMPTE GOOGLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Vous avez atteint le nombre maximal (%1) de comptes que vous pouvez créer avec ce compte Google :</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>Des pseudos sont associés à ce compte Facebook</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Connectez-vous ci-dessous avec un pseudo existant, ou continuez en créant un compte supplémentaire avec ce compte Facebook.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>UTILISER UN AUTRE COMPTE FACEBOOK</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Vous avez atteint le nombre maximal (%1) de comptes que vous pouvez créer avec ce compte Facebook :</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>Des pseudos sont associés à ce compte Apple</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Connectez-vous ci-dessous avec un pseudo existant, ou continuez en créant un compte supplémentaire avec ce compte Apple.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>UTILISER UN AUTRE COMPTE APPLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Vous avez atteint le nombre maximal (%1) de comptes que vous pouvez créer avec ce compte Apple :</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>Des pseudos sont associés à ce numéro de téléphone</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Connectez-vous ci-dessous avec un pseudo existant, ou continuez en créant un compte supplémentaire avec ce numéro de téléphone.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>UTILISER UN AUTRE NUMÉRO DE TÉLÉPHONE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Vous avez atteint le nombre maximal (%1) de comptes que vous pouvez créer avec ce numéro de téléphone :</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>Des pseudos sont associés à cette adresse e-mail</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Connectez-vous ci-dessous avec un pseudo existant, ou continuez en créant un compte supplémentaire avec cette adresse e-mail.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>UTILISER UNE AUTRE ADRESSE E-MAIL</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Vous avez atteint le nombre maximal (%1) de comptes que vous pouvez créer avec cette adresse e-mail :</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>CRÉER UN COMPTE SUPPLÉMENTAIRE</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Nombre maximal de comptes atteint</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>%1 a atteint le niveau de réussite %2 !</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Rappeler</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Bloquer l&apos;appelant</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>APPEL BREVONT</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 vous appelle...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>Appel de %1...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>RÉESSAYER</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>UTILISATEUR SUPPRIMÉ</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Échec de la modification</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Supprimé par un administrateur</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Message supprimé</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>Passez à la version supérieure pour voir qui !</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Voir la webcam</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>Votre version de Brevont ne prend pas en charge ce contenu. Veuillez mettre à jour l&apos;application pour l&apos;afficher.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 a effacé l&apos;historique le %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>L&apos;historique du chat est désactivé ou indisponible dans ce salon</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>Aucun membre correspondant dans ce salon, vérifiez l&apos;orthographe</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 a rejoint le salon</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 a quitté le salon</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 suit désormais le salon</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Quelqu&apos;un a regardé votre webcam</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Un anonyme a regardé votre webcam</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 a regardé votre webcam</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 est en direct !</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 a arrêté la lecture de « %2 »</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 a lancé YouTube : lecture de « %2 »</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} à vous</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Vous à {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Vous à {Admins}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} aux admins</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveaux</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Chargement des messages</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Ce message a été masqué, car il peut contenir un contenu inapproprié ou un lien dangereux. Il a été signalé par des membres de la communauté ou détecté par nos systèmes comme enfreignant les règles de sécurité de la communauté.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>Nous l&apos;avons masqué pour que le chat reste respectueux et sûr pour tout le monde.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Télécharger l&apos;image</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Image (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Erreur lors du chargement de l&apos;historique du chat</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Modifier le message</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Message masqué par sécurité &lt;%1&gt;Afficher quand même&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Message masqué par sécurité &lt;%1&gt;Masquer&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 nouveaux messages</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Revenir aux messages récents</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Obtenir le sticker</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(modifié)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Compris !</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Salons actifs</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Vos Zuls</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Annuaire Brevont</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>Les salons dans lesquels vous discutez actuellement apparaîtront ici</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Modifier/afficher les filtres de vos éléments récents</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Modifier/afficher les filtres de votre liste de Zuls</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Liste de vos Zuls hors ligne</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Rechercher sur Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Rechercher un salon</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Ajouter un Zul</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Cliquez pour parcourir les salons</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Trouver les membres Brevont correspondant à &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Trouver les salons Brevont correspondant à &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>%1 a reçu un cadeau virtuel récemment !</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Boutique de cadeaux virtuels</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Admin Brevont : membre de l&apos;équipe Brevont ; supervise tous les salons de la plateforme</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Admin : aide à gérer les utilisateurs et à modérer le chat</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Super admin : dirige l&apos;équipe de modération de ce salon</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Propriétaire du salon : possède et gère ce salon</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>Envoyer un cadeau virtuel à %1</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Écrivez un message...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Insérer un émoji ou un sticker</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Envoyer une photo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Sélectionnez une image</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>Ajouter %1 à votre liste de Zuls</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Appeler %1</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Copier les messages</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Voir le profil et les photos de %1</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Envoyer une image</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>ACHETER</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>Parcourez et découvrez de nouveaux salons sympas</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Afficher/modifier les informations de votre compte ou ajouter une photo de profil</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Consultez votre classement actuel et les classements Brevont</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>Gagnez des points et débloquez des récompenses spéciales sur Brevont !</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Indiquer le salon où je me trouve</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Changer de statut ou définir un message personnalisé</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Améliorer votre compte</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Modifier vos paramètres</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Recherchez dans votre liste de Zuls ou trouvez de nouveaux Zuls et salons</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Afficher/modifier les informations de votre compte ou ajouter une photo de profil</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>Vous n&apos;êtes dans aucun salon</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Trouvez-en un</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>Mon tableau de bord</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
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
        <translation>Votre message doit être rédigé en anglais et faire moins de %1 caractères. Les symboles et caractères spéciaux ne sont pas acceptés.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Il semble qu&apos;un problème soit survenu de notre côté lors du signalement.
Réessayez dans quelques instants.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Ce salon est en mode présentation</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>Le ou les admins de ce salon doivent vous autoriser à activer votre vidéo.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Caméra restreinte</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>Vous ne pouvez pas activer votre caméra : un admin du salon a restreint votre accès vidéo.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 a quitté l&apos;appel.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Aucune webcam détectée. Veuillez brancher votre webcam ou vérifier que la bonne webcam est sélectionnée dans les paramètres.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Impossible de démarrer votre vidéo. Veuillez brancher votre webcam ou vérifier que la bonne webcam est sélectionnée dans les paramètres.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Console d&apos;administration : %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Actualiser la page</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Trier et filtrer les salons</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>TRIER LES SALONS PAR</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRER</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Pertinence</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Nombre de membres</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Niveau de réussite</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Nombre de vidéos en direct</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Masquer les salons vides</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>Salons que j&apos;administre</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>Salons que je suis</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>Afficher tous les salons</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Afficher uniquement les salons publics</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Afficher uniquement les salons privés</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ CRÉER UN SALON PUBLIC</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ CRÉER UN SALON PRIVÉ</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Tous les salons</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mes salons</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Rechercher un salon</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Recherchez des salons par mots-clés</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>Les salons 18+ sont actuellement affichés.
Cliquez pour masquer tous les salons 18+</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>Les salons 18+ sont actuellement masqués.
Cliquez pour afficher les salons 18+</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Copier le code d&apos;accès rapide au salon</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Aucune (son coupé)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Toutes les mentions</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Notifications du salon</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Explorateur de salons</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Chargement des salons</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Tous les admins</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Vous ne pouvez pas envoyer de messages pour le moment : un admin du salon a restreint votre accès au chat</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Mode présentation</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>Tous les regards sur le présentateur ! L&apos;accès au micro est contrôlé par l&apos;admin, pour que le présentateur ne soit pas distrait.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Sélectionner une caméra</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Paramètres vidéo...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>Aucun périphérique vidéo trouvé.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Pour utiliser une caméra, veuillez brancher un périphérique vidéo.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Sélectionner un haut-parleur</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Paramètres audio...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>Aucun périphérique audio trouvé.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Pour entendre le son, veuillez brancher un périphérique audio.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAYANT</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Vous devez suivre ce salon pour « mentionner » quelqu&apos;un</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>SUIVRE LE SALON</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Notifier tous les abonnés du salon</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Notifier tous les admins du salon</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Notifier tout le monde dans le salon</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper à %1 :</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Vous êtes invisible : mode lecture seule</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Vous n&apos;avez aucun Zul à inviter pour le moment</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>Les paramètres de confidentialité de votre ami l&apos;empêchent peut-être d&apos;être invité dans ce salon, ou il s&apos;y trouve déjà avec vous. Vous pouvez {ajouter un zul} pour envoyer une invitation à ce salon, ou copier le lien ci-dessus pour inviter vos amis sur Brevont et qu&apos;ils se joignent à la fête !</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Expulser</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>Cliquez sur le bouton et maintenez-le enfoncé pour utiliser le micro</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Connexion au service audio...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>Vous ne pouvez pas activer votre micro : un admin du salon a restreint votre accès vocal</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Ce salon nécessite un mot de passe</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>PRÉSENTATEUR</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>DÉCONNECTÉ</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Sélectionner un présentateur</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Personne ne peut présenter pour le moment</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>il y a %1 a</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>il y a %1 sem.</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>il y a %1 j</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>il y a %1 h</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>il y a %1 min</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l&apos;instant</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Sélectionner une vidéo</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>Aucune vidéo à regarder pour le moment</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>Votre caméra est déjà partagée dans %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Votre vidéo est activée.
Cliquez pour désactiver votre vidéo</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Votre vidéo est désactivée.
Cliquez pour activer votre vidéo</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>Désactiver pendant 1 heure</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>Désactiver pendant 2 heures</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>Désactiver pendant 24 heures</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Désactiver jusqu&apos;à nouvel ordre</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Notifications de mention</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Pendant combien de temps souhaitez-vous désactiver les notifications de mention :</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Désactiver les notifications</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Paramètres de Brevont</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>Oups ! Un problème est survenu</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Code non valide. Réessayez.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Code d&apos;accès rapide copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>Une mise à jour de Brevont est disponible. Veuillez redémarrer Brevont pour l&apos;installer.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Ce lien ne peut pas être ouvert depuis ici.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Replacer la vidéo dans le salon</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Ma vidéo</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Débloquer toutes les vidéos</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Voir tous les membres en vidéo</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Masquer la zone vidéo</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Afficher la zone vidéo</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Chargement de la vidéo</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Cette page s&apos;est chargée avec des erreurs, vous pouvez %1actualiser la page%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Déposez l&apos;image ici</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>Pour l&apos;envoyer à %1</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Patientez pendant que nous essayons de vous reconnecter pour que vous puissiez continuer à discuter.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Masquer l&apos;application</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Quitter Brevont</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Chuchoter à :</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>Impossible de charger %1 : les textes restent en anglais.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Bloquer ce membre</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Débloquer ce membre</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Retirer de la liste de Zuls</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Ajouter à la liste de Zuls</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>Nous rencontrons des problèmes de notre côté pour vous connecter.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>La demande de connexion a expiré</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>La demande d&apos;inscription a expiré</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>Le code saisi a expiré. Veuillez cliquer sur le bouton de renvoi pour en obtenir un nouveau.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Signaler %1</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Préférences de comportement du micro</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Appuyer pour parler</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Verrouiller le micro (couper/réactiver)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Activation vocale</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Préférences par défaut pour tous les salons</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Sélectionner un micro</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>Aucun micro trouvé.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Pour parler, veuillez brancher un micro.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Paramètres du micro...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>Le mode à activation vocale est une fonction premium des salons. Le propriétaire de ce salon a acheté cette fonction.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>Le mode à activation vocale est une fonction premium des salons. Le propriétaire de ce salon n&apos;a pas acheté cette fonction.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>Envoyer un cadeau virtuel au salon ou aux membres</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Voir un membre en webcam</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Vous pouvez choisir un utilisateur via un menu contextuel</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Redimensionner les fenêtres vidéo</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Vous pouvez redimensionner la vidéo avec les boutons « + » et « - »</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Faites glisser les vidéos pour changer leur position. Il suffit de cliquer sur la vidéo et de la faire glisser</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Masquer la zone vidéo</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Masquez toute la zone vidéo en cliquant sur le bouton Masquer</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Invitez vos zuls en ligne à vous rejoindre dans %1. Choisissez un ou plusieurs zuls dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Inviter des zuls dans le salon</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Vous avez ignoré %1 : vous ne verrez plus ses messages et n&apos;entendrez plus son audio</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Cliquez pour voir la webcam</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Vous regardez la vidéo de %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>%1 a été restreint par l&apos;un des admins du salon</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Restreindre</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Lever la restriction</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Intervenants</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>En webcam</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Liste des membres qui diffusent actuellement leur webcam dans ce salon</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Dans le chat</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Liste des membres de ce salon</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Lever toutes les restrictions</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Restreindre tous les intervenants</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Supprimer le message</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>Supprimer TOUS les messages
de cet utilisateur</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Signaler le message</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Définir comme présentateur</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Retirer de la file d&apos;attente du micro</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Placer en tête</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Placer en dernier</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Lever les restrictions</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spam (texte)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Harcèlement des membres du salon</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Vidéo/texte pour adultes dans un salon non 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Pénible ou impoli</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Voir la vidéo suivante</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Voir une autre vidéo</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Couper mon micro</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Réactiver mon micro</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>Envoyer un message privé</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Chuchoter</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Offrir un abonnement</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Ignorer le membre</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Ne plus ignorer le membre</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Paramètres d&apos;apparence</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Afficher les vidéos tutoriels</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Signaler le salon</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Veuillez patienter. L&apos;admin va bientôt approuver votre demande</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>Un admin doit approuver votre demande d&apos;utilisation du micro</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>Il y a 1 membre 
 dans la file d&apos;attente du micro</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>Il y a %1 membres 
 dans la file d&apos;attente du micro</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Vous êtes le prochain 
 dans la file d&apos;attente du micro</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>Il y a 1 membre avant vous dans la file</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>Il y a %1 personnes avant vous dans la file</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Vous êtes n° %1 
 dans la file d&apos;attente du micro</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Annuler la demande</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Demander le micro pour parler</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Quitter la file</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Demander la parole</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Au micro</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>Envie de dire quelque chose ?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>Rejoindre la file pour parler</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Cliquez sur le micro pour parler</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>L&apos;audio est maintenant coupé par défaut</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Réactivez votre audio pour écouter.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Vous pouvez modifier ce réglage par défaut dans les %1paramètres%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>Le présentateur a été déconnecté</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Choisir un autre présentateur</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Ce salon est verrouillé</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>Ce salon peut contenir des contenus ou un langage pour adultes</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Vous avez été mentionné depuis votre dernière visite dans ce salon</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>Le propriétaire de ce salon est passé à un salon %1.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 membres suivent ce salon</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 vidéos en direct dans ce salon</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 membres discutent dans ce salon</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>Ce salon est actif</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>Ce salon est peut-être inactif</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Ce salon est peut-être fermé</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>%1 messages ont été envoyés depuis votre dernière visite dans ce salon</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Actif %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Cliquez pour voir la page d&apos;infos du salon</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Invitez un membre Brevont ou partagez ce salon avec vos amis</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Votre micro est actuellement coupé.
Cliquez pour le réactiver</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Votre micro est actuellement activé.
Cliquez pour couper votre micro</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 membres discutent dans ce salon</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 a créé ce salon et en est le propriétaire</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>Le son est actuellement coupé.
Cliquez pour le réactiver</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>Le son est actuellement activé.
Cliquez pour couper le son</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Envoyer un cadeau virtuel aux membres</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Configurer la validation en deux étapes</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>SAISISSEZ VOTRE NUMÉRO DE TÉLÉPHONE</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>Validation en deux étapes activée !</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>Validation en deux étapes désactivée !</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>Validation en deux étapes mise à jour !</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Votre micro est actuellement coupé</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Cet utilisateur a coupé son micro</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Votre vidéo</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Ce message sera définitivement supprimé de ce chat</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Ce message sera définitivement supprimé de ce chat, pour vous comme pour votre zul</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>Supprimer le message ?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>Signaler le contenu ?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Ce message sera signalé comme inapproprié.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Signaler</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>Ignorer %1 ?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Ignorer cet utilisateur aura pour effet de :</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>Masquer ses messages dans les salons publics</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>Couper son micro</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>Il n&apos;en sera pas averti.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>Supprimer TOUS les messages de %1 ?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Tous les messages de %1 dans ce salon seront supprimés. Cette action est irréversible. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Oui, supprimer</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Vider la file d&apos;attente du micro</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>Voulez-vous vraiment vider la file d&apos;attente du micro ?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Vous ne pouvez modifier qu&apos;un message à la fois</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Les modifications non enregistrées de votre message seront perdues</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuer la modification</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>Effacer l&apos;historique du chat ?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>Cette action est irréversible</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Avertissement : contenu pour adultes</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Les salons classés 18+ peuvent afficher du contenu réservé aux adultes. Les afficher quand même ?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>Suivre ce salon ?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Suivez ce salon pour modifier les paramètres de notification.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Un problème est survenu de notre côté lors du réglage du niveau de notification du salon.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Vous quittez Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Assurez-vous que ce site est digne de confiance avant de continuer.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Accéder au site</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Lien dangereux détecté</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>Cette URL a été signalée comme potentiellement dangereuse.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Désactiver la validation en deux étapes supprimera la sécurité supplémentaire de votre compte.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>Les contacts bloqués ne pourront plus vous appeler.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Annuler le chuchotement</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 s’est déconnecté.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>L’appel avec %1 a été perdu.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>L’appel a été perdu.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Expulser l&apos;utilisateur</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Voir le profil</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Restreindre l&apos;utilisateur</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Membres qui diffusent en direct dans ce salon</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Envoyer un message</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Paramètres vidéo</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Arrêter votre vidéo</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Lever la restriction</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Détacher cette vidéo</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Agrandir cette vidéo</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Réduire cette vidéo</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Fermer cette vidéo</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Cliquez pour partager votre webcam avec le salon</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Voir nos salons les plus populaires et les plus intéressants</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Parcourir tous les salons par catégorie</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Voir les salons que vous administrez et suivez</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu de la fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Quitter le salon</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer un message</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Afficher le menu du micro</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Activer/désactiver la webcam</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Afficher le menu de la webcam</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Activer/désactiver le haut-parleur</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Afficher le menu du haut-parleur</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Choisir la couleur de mon texte</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Caméras non affichées (plus de place à l&apos;écran) : %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>Vos messages du chat textuel sont désormais mis en valeur pour %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% a envoyé au salon &lt;br&gt;un %%gift%% !</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% a envoyé à %%user_to%% &lt;br&gt;un %%gift%% !</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>%%user_from%% a envoyé à %%user_to%% &lt;br&gt;un cadeau !</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>Qu&apos;est-ce que c&apos;est ?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Vous pouvez remercier %%user_from%% en lui envoyant un cadeau virtuel.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Envoyer un cadeau</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Envoyer un cadeau à un membre</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Envoyer un cadeau au salon ou à un membre</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Votre solde de crédits :</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Envoyer un cadeau au salon</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>Aidez ce salon à se faire remarquer !</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Chaque cadeau rapproche ce salon d&apos;un nouveau niveau de réussite.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Choisissez un cadeau pour :</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>Envoyer au salon</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>Un appel a été lancé dans cette conversation, mais personne n&apos;a répondu.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>Un appel a été lancé dans cette conversation et a reçu une réponse.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>VOUS AVEZ ÉTÉ INVITÉ À REJOINDRE UN SALON PRIVÉ.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>VOUS AVEZ ÉTÉ INVITÉ À REJOINDRE UN SALON.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>VOUS AVEZ BLOQUÉ CET UTILISATEUR.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>IL NE POURRA PLUS VOUS ENVOYER DE MESSAGES ET VOUS NE POURREZ PLUS LUI EN ENVOYER.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>CLIQUEZ POUR DÉBLOQUER</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Vous a envoyé un message</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Bloquer le membre</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>Vous souhaitez recevoir moins de messages ?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Modifiez vos paramètres de confidentialité {ici}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Nouveautés, offres spéciales et annonces de Brevont</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Image entrante</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Sticker entrant</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Voici le début de votre conversation avec %1. Les conversations privées restent entre vous deux. Pourquoi ne pas commencer cette amitié en envoyant un cadeau virtuel à %1 ?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>Rattacher la conversation</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>Détacher la conversation</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloquer %1</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>Débloquer %1</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Désactiver les notifications de cette conversation</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Réactiver les notifications de cette conversation</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>Voulez-vous effacer l&apos;historique du chat ?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>Cela effacera votre historique. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Effacer l&apos;historique du chat</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Effacer aussi pour %1</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>Un appel a été lancé dans cette conversation et a reçu une réponse. Il a duré %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 crédits</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>Compte privé</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 n&apos;accepte que les messages des membres de sa liste de Zuls.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Faites savoir à %1 que vous aimeriez discuter en lui envoyant un cadeau virtuel.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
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
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>Fichiers de configuration (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Contenu sexuel</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Contenu comportant des actes sexuels explicites, de la nudité ou d&apos;autres types d&apos;activité sexuelle.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Contenu violent ou répugnant</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Contenu violent, explicite ou choquant pour les spectateurs.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Contenu haineux ou abusif</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Contenu qui incite à la haine envers des groupes protégés, s&apos;en prend à des personnes vulnérables ou relève du cyberharcèlement.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Actes nuisibles ou dangereux</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Contenu comportant des actes pouvant entraîner des blessures physiques.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Maltraitance d&apos;enfants</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Contenu comportant des échanges prédateurs ou abusifs envers des mineurs.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Apologie du terrorisme</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Contenu destiné à recruter pour des attentats terroristes ou à promouvoir de toute autre manière des actes de terrorisme.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam ou contenu trompeur</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Contenu publié en masse ou trompeur par nature.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Atteinte à mes droits</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Droits d&apos;auteur, vie privée ou autres réclamations juridiques.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Tout ce qui n&apos;est pas couvert ci-dessus.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Signaler le salon %1</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Signaler %1</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>Pour quelle raison signalez-vous ce salon ?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>Pour quelle raison signalez-vous ce membre ?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>Nous allons vous poser quelques questions pour nous aider à examiner votre signalement rapidement et avec précision.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Cette capture d&apos;écran%2 sera envoyée avec votre signalement comme preuve.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Cette capture d&apos;écran sera envoyée avec votre signalement comme preuve.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Fermer la capture d&apos;écran</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Dites-nous en plus</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>Pouvez-vous préciser en quoi cet utilisateur a enfreint nos %1conditions d&apos;utilisation%2 ?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>Pouvez-vous préciser en quoi ce salon a enfreint nos %1conditions d&apos;utilisation%2 ?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Écrivez ici...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>Nous examinerons votre plainte dès que possible et, si nous constatons une violation de nos %1Conditions d&apos;utilisation (CGU)%2, nous prendrons les mesures appropriées.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Parce que nous accordons une grande importance à la vie privée de nos membres, Brevont ne vous contactera pas au sujet de l&apos;issue de ce signalement.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Vous avez déjà signalé cet utilisateur et notre équipe examine votre signalement.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Vous avez déjà signalé ce salon et notre équipe examine votre signalement.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Supprimé : %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>Impossible de rejoindre le salon, car le lien a changé.
Veuillez demander un nouveau lien à l&apos;administrateur du salon.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Salons que je possède</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Visités récemment</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Vous n&apos;êtes encore propriétaire d&apos;aucun salon.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Vous n&apos;administrez encore aucun salon.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Vous ne suivez encore aucun salon.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Vous n&apos;avez encore visité aucun salon.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUS</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Créer un salon privé</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nom du salon</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Exiger un mot de passe</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Seules les personnes qui connaissent le mot de passe peuvent rejoindre votre salon.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Créer le salon</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Changer la photo</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Choisir une photo</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Veuillez saisir un mot de passe</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>Impossible d&apos;envoyer la photo du salon</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>Impossible de créer le salon</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Supprimer ce salon</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>Impossible de supprimer le salon privé</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>Il n&apos;y a rien à voir ici !</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>liste des salons</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>Nous ne trouvons aucun salon correspondant à votre recherche...&lt;br&gt;Créez votre propre salon [%1] ou revenez à notre &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Choisissez une catégorie qui vous intéresse pour trouver un salon.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Masquer le chat</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Votre micro est coupé dans %ROOMNAME%. Cliquez sur l&apos;icône du micro pour le réactiver.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>L&apos;admin a coupé votre micro dans %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>%1 utilisateur(s) actuellement dans le salon</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>Ne plus afficher l&apos;aperçu de ce salon</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Vous diffusez déjà votre webcam dans %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Salon privé</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Génération du lien</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>Impossible de charger les infos du salon</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>Impossible de définir le nom du salon</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>Mot de passe non valide. Les mots de passe doivent comporter entre 5 et 12 caractères et ne contenir que des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>Impossible de supprimer la photo du salon</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>Impossible de régénérer le lien du salon</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Régénérer le lien du salon</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Inviter des amis dans ce salon</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Copiez le lien ci-dessous et collez-le dans vos chats, e-mails ou navigateurs.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Utilisez %share_icon% en haut à droite pour accéder à ce lien à tout moment.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Chat affiché.
Cliquez pour masquer le chat du salon.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>Chat masqué. Vous avez de nouveaux messages.
Cliquez pour afficher le chat du salon.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>Chat masqué.
Cliquez pour afficher le chat du salon.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>Afficher les 18+</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>La suppression d&apos;un salon est irréversible.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Oui, supprimer</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>Vous ne pourrez pas annuler cette action.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>La suppression de photos est irréversible.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Si vous générez un nouveau lien pour le salon, il ne sera plus possible de le rejoindre avec l&apos;ancien lien.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Vous avez des modifications non enregistrées</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>Voulez-vous les enregistrer ou les abandonner ?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Rejoindre avec la vidéo</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Couper mon micro</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>Fenêtre unique</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Fenêtres multiples</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>HISTORIQUE DU CHAT</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>TAILLE DU TEXTE DU CHAT</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>ESPACE ENTRE LES GROUPES DE MESSAGES</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>DISPOSITION DE LA LISTE DE ZULS</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>DISPOSITION DES FENÊTRES</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>PERSONNALISATION DU TEXTE DU CHAT</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>Vous n&apos;avez bloqué aucun membre</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Salon</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Vidéo et audio</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Son et notifications</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Très grande</translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation>Pour savoir ce que l&apos;on va dessiner,
il faut commencer à dessiner.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>La peur de l&apos;inconnu
est la plus grande
de toutes les peurs</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Dernier statut utilisé</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>STATUT PAR DÉFAUT</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Passer mon statut à Absent après 10 min d&apos;inactivité</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Me connecter automatiquement</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>À LA CONNEXION, AFFICHER :</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>RACCOURCI DU MICRO</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Lancer Brevont à l&apos;ouverture de ma session</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Appuyez sur Ctrl ou sur une lettre</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>MESSAGERIE</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Ouvrir la conversation dans une nouvelle fenêtre quand je double-clique dessus dans ma liste de Zuls</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>FLOUTER LES IMAGES REÇUES</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>Non-Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Qui peut m&apos;envoyer un message privé</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Qui peut m&apos;inviter</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Qui peut m&apos;envoyer des fichiers</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Qui peut m&apos;appeler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Zuls uniquement</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>NIVEAU DE CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Prévenir mes Zuls quand j&apos;active ma vidéo dans un salon public (sauf salons 18+)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>MEMBRES BLOQUÉS</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>Se connecte</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>M&apos;envoie un message privé</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>M&apos;envoie un fichier</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>L&apos;un de mes mots mis en valeur est utilisé</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>Lire les sons des messages privés</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Émettre un son quand je reçois un message privé</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Émettre un son quand un zul se connecte</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Émettre un son quand un zul se déconnecte</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Émettre un son quand l&apos;un de mes mots mis en valeur est utilisé</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Couper tous les sons quand je suis dans un salon</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Désactiver les notifications de mention</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>SON ET NOTIFICATIONS</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>AFFICHER UNE FENÊTRE DE NOTIFICATION QUAND QUELQU&apos;UN</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SON</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICATIONS</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APPARENCE</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Masquer les avatars</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Utiliser les paramètres par défaut</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Couleur de mon texte</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Afficher les messages reçus en noir</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>SALON</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>TAILLE DE LA FENÊTRE VIDÉO DÉTACHÉE</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Démarrer ma vidéo automatiquement quand j&apos;entre dans un salon</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Afficher automatiquement les vidéos quand je rejoins un salon</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Me prévenir si je parle alors que mon micro est coupé</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Audio du salon coupé par défaut</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Voir automatiquement les Zuls si possible</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>NOMBRE DE VIDÉOS À AFFICHER QUAND VOUS REJOIGNEZ UN SALON</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>FILTRE DU FIL</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Quelqu&apos;un regarde ma webcam</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Quelqu&apos;un démarre sa webcam</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Quelqu&apos;un entre dans le salon</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Quelqu&apos;un quitte le salon</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Quelqu&apos;un suit le salon</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>MOTS MIS EN VALEUR</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>Les mots saisis ci-dessous seront mis en valeur dans le texte du salon. Séparez les mots par des virgules ; la casse n&apos;est pas prise en compte.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Saisissez des mots ici...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>Vous ne suivez aucun membre</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>NOTIFICATIONS EN DIRECT</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Me prévenir quand mes Zuls sont EN DIRECT</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>NOTIFICATIONS EN DIRECT DES ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>DÉSÉLECTIONNER TOUS LES ZULS</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>SÉLECTIONNER TOUS LES ZULS</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>VALIDATION EN DEUX ÉTAPES</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Si vous vous connectez depuis un appareil, un service ou une application que nous ne reconnaissons pas, nous vous demanderons votre code de vérification pour protéger votre compte.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Configurer la validation en deux étapes</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>LA VALIDATION EN DEUX ÉTAPES EST ACTIVÉE</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>Un code de vérification sera envoyé sur votre téléphone lors de la connexion</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Changer de numéro de téléphone</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Numéro de téléphone : %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VIDÉO ET AUDIO</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CAMÉRA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>APERÇU</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Afficher le niveau de réussite des membres sur les vidéos</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Afficher les cadeaux récents sur les vidéos</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MICROPHONE</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Optimiser pour la musique</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>HAUT-PARLEUR</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>SALONS PRIVÉS</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>EN REJOIGNANT UN SALON PRIVÉ</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Toujours afficher l&apos;aperçu vidéo avant de rejoindre un salon</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Violet foncé</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Vert forêt</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>Vert émeraude</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Vert citron</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Vert vif</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Rouge cramoisi</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Rose baie</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Orange brûlé</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Jaune doré</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Prune foncé</translation>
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
        <translation>Noir (par défaut)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Couleur inconnue</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Désactivé tant qu’un fichier de configuration local est utilisé</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 vous a invité dans un salon.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 vous a mentionné dans %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>%1 vient d&apos;être écrit dans %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Rejoindre le salon</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>%1 vous a envoyé un %2 !</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>est maintenant en ligne</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 est EN DIRECT</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Dans %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Un salon que vous suivez est ouvert</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>Brevont ne démarrera pas tant que le fichier n&apos;aura pas été réparé, remis en place ou renommé.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Votre fichier de paramètres était endommagé. Brevont en a créé un nouveau avec les paramètres qu&apos;il a pu lire ; le fichier endommagé est conservé sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Ouvrir mon salon</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Modifier mon salon</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Masquer Brevont</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Afficher Brevont</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Afficher la console d&apos;administration</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Infos du compte...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Mettre à niveau le compte</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Créer un nouveau pseudo</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Fermer la conversation</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Définir un message personnalisé</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Modifier le profil</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Changer de statut</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Utiliser le mode compact</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Ajouter un nouveau Zul</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Bloquer ce membre</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Ajouter ce membre comme Zul</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Supprimer le Zul</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Gérer les Zuls bloqués</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Envoyer un cadeau virtuel</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>Rechercher des salons</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>À la une</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Tous les salons</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mes salons</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Créer un salon privé</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Découvrir</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Restreindre tous les membres</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Mon Brevont</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Aller sur le site d&apos;assistance</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Signaler un bug</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>À propos de Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Mon compte</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Quitter Brevont</translation>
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
        <translation>Salon avec webcam obligatoire</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>Le propriétaire de ce salon exige que tout le monde active sa webcam…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Démarrer la webcam</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Quitter le salon</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Si vous désactivez votre webcam, vous quitterez ce salon.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>Voulez-vous vraiment désactiver votre webcam et quitter le salon ?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Garder la webcam</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Oui, quitter</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
</TS>
