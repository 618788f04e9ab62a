<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>Faltan los avisos de licencia en esta compilación.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Acerca de Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Compilado el %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Licencias de los recursos incluidos</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Introduce aquí el apodo de tu zul</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Añadir un Zul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Introduce el apodo de tu zul en el campo de arriba para empezar a buscar.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Modo de la sala</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Bloqueos y expulsiones</translation>
    </message>
    <message>
        <source>Admins</source>
        <translation>Administradores</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation>No se pudo borrar el historial del chat</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Vaciar la cola del micrófono</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Mejora tu sala para desbloquear más funciones de admin, más miembros y una sala con tu propio diseño.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Mejorar ahora</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>En el modo presentación, un presentador tiene el micrófono y el vídeo principal; los miembros miran y chatean.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modo presentación</translation>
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
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>¡Pide a amigos de confianza que sean admins de la sala para que te ayuden a gestionar tu sala de chat!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>No se ha encontrado el apodo; comprueba cómo está escrito e inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Escribe el apodo aquí</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Hacer admin</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Permitir que los superadmins gestionen a los admins</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Borrar todos los recientes</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>¿Seguro que quieres
 borrar TODAS las expulsiones?
 (no se puede deshacer)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Borrar todas las expulsiones</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Expulsados</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Buscar usuarios</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>¿Seguro que quieres
 borrar TODOS los bloqueos?
 (no se puede deshacer)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Borrar todos los bloqueos</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Bloqueados</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Buscar usuario bloqueado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Vaciar el historial del chat</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>No se han encontrado usuarios</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>Buscar en YouTube</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Búsquedas recientes</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Reproduciendo ahora</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>Lo más popular hoy</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Reproducidos recientemente</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Selección de vídeos</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>Modo YouTube</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Reintentar ahora</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Borrar lista de usuarios</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Respuesta incorrecta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Para confirmar que esta cuenta es tuya, responde a la siguiente pregunta:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Vaya, no reconocemos esos datos de inicio de sesión.
Revísalos e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont está fuera de línea
por mantenimiento.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Mantén esta ventana abierta o minimizada e iniciarás sesión automáticamente
en cuanto Brevont vuelva a estar en línea.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>Tenemos problemas para conectar con Brevont</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Mantén esta ventana abierta o minimizada e iniciarás sesión automáticamente
en cuanto se pueda establecer la conexión.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>¡Ay!
No hemos podido iniciar tu sesión automáticamente.
Inicia sesión manualmente con el apodo y la contraseña que elegiste al crear tu cuenta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>El llavero del sistema está bloqueado o no se está ejecutando: las contraseñas guardadas no se pueden leer ni recordar hasta que vuelva a estar disponible.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>¡Sonríe!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>¡Los miembros con webcam reciben muchos más mensajes y regalos virtuales!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>Tu webcam se encenderá automáticamente al entrar en una sala de chat. A nuestros miembros les encanta ver una cara amable, ¡es más divertido!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Iniciar mi webcam automáticamente</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Cerrar sala</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>%2 te ha bloqueado en %1.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Te han bloqueado en %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>No podrás volver a entrar en esta sala a menos que se retire tu bloqueo.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Puedes ponerte en contacto con el propietario de la sala y pedirle que retire el bloqueo.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>%2 te ha expulsado de %1.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Te han expulsado de %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>No podrás volver a entrar en esta sala durante 24 horas.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Cada sala de chat suele tener sus propias {normas/etiqueta}, que a menudo aparecen en el mensaje de bienvenida que se muestra al entrar en la sala.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>A continuación hemos recopilado las normas de etiqueta más comunes de las salas de Brevont:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Respeta la clasificación de la sala</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Únete a la cola del micrófono (si la hay) y espera a que te llamen antes de hablar.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>No acoses a otros miembros.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>Escribir en MAYÚSCULAS se considera GRITAR en el chat.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Información sobre la clasificación de la sala</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Cerrar sala</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation>%1 d</translation>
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
        <translation>Aún no tienes Zuls: añade a alguien que conozcas.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Tus conversaciones recientes aparecerán aquí</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Explorar salas de chat</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Haz clic para buscar personas que añadir</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Salir de la sala</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Seguir la sala</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Dejar de seguir la sala</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Ver detalles de la sala</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 usuarios</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>O invita a un amigo a Brevont con este enlace:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>O invita a un amigo a la sala compartiendo este enlace:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>NO HAY RESULTADOS PARA</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>No se encontraron resultados para</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>EXPLORAR TODO</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>Abrir conversación</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Todos los Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>Solo en línea</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>En línea recientemente</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Por orden alfabético</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Solo no leídos</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Borrar recientes</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>Se desbloqueará a %1 y podrá volver a ponerse en contacto contigo.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>¿Seguro que quieres desbloquear a %1?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Confirmar desbloqueo</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>Se quitará a %1 de tu lista de Zuls y, según tu configuración de privacidad, puede que no pueda ponerse en contacto contigo.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>¿Seguro que quieres quitar a %1?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Confirmar eliminación del Zul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 usuario</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Usados con frecuencia</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Emoticonos y personas</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Naturaleza y actividades</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>Buscar emoji</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>Buscar stickers</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>EMOJIS</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>STICKERS</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Aún no tienes stickers: consíguelos en la tienda.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Abrir la tienda de stickers</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Funciones de vídeo bloqueadas</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Desbloquea todas las funciones con una suscripción Premium</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Tu suscripción actual:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>VER VÍDEOS SIN LÍMITE</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>CAMBIAR EL TAMAÑO DE LOS VÍDEOS</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>USAR CUALQUIER DISPOSICIÓN</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>SACAR LOS VÍDEOS DE LA CUADRÍCULA</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Mejora tu cuenta para desbloquear todas las funciones</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Este usuario ha alcanzado %1: ¡es uno de los mayores apoyos de Brevont!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Buscar salas por categoría</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Explora las salas de chat por temas e intereses para descubrir tu comunidad.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Buscar por palabra clave</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Encuentra salas a partir de una palabra clave como: Política, Música o Amigos.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Zona de inicio</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>La zona de inicio contiene el estado de tus regalos virtuales y toda la información de tu cuenta. También te permite editar tu perfil y añadir fotos.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Salas de chat activas</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>Cuando estés en una o varias salas de chat, podrás volver a ellas fácilmente desde esta zona.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Hablando ahora</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>Aquí se muestra el miembro que está hablando por el micrófono o poniendo música.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Silenciar audio</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Haz clic en este botón para activar o desactivar el audio de la sala de chat.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Iniciar vídeo</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Haz clic para activar o desactivar tu vídeo en la sala de chat.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Seguir salas</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>¿Te gusta esta sala de chat? Síguela para acceder fácilmente más tarde. Consulta la lista de todas las salas que sigues en la zona &apos;Mis salas&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Lista de usuarios</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Esta es la lista de todos los miembros que están ahora en esta sala de chat. Haz clic para ver su vídeo o interactuar con ellos.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Zona de chat de texto</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Aquí puedes ver el texto, los regalos virtuales y los stickers que usan los miembros para chatear en esta sala.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>Cola del micrófono</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>En la mayoría de las salas tendrás que unirte a la cola del micrófono y esperar tu turno. Toca para ver quién está esperando.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Habla con tu micrófono</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Mantén pulsado este botón para chatear por voz en esta sala. Mientras se usa, este botón estará desactivado.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Aquí encontrarás más opciones de la aplicación, como el zoom del texto.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Salir de la sala de chat</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>Pasa el puntero del ratón por el nombre de la sala y haz clic en la X para salir de la sala de chat.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Arrastrar y soltar vídeos</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Arrastra y suelta los vídeos para colocarlos como quieras.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Añadir Zul</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>¿Te parece que este miembro es simpático para chatear? Haz clic en el botón Añadir Zul para ver cuándo está en línea.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Mensajes recientes</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>En la zona Recientes encontrarás todas tus conversaciones recientes. Haz clic para quitar a alguien o cambiar el filtro.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Echa un vistazo a las fotos y el perfil de este miembro. Haz clic en esta imagen para alternar entre su perfil y vuestra conversación.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Enviar un regalo virtual</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Causa buena impresión a tu Zul enviándole un regalo virtual divertido. Estos regalos tiernos, pícaros o graciosos son ideales para empezar una conversación.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisible</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Brevont</source>
        <translation>Brevont</translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <translation>Quitar anuncios</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>¿Ya tienes una cuenta? &lt;b&gt;Inicia sesión&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>Al continuar, confirmas que eres mayor de 18 años y aceptas nuestra %1Política de privacidad%2 y nuestros %3Términos del servicio%4.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>¿No tienes una cuenta? &lt;b&gt;Regístrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Continuar con Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar con Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Esta cuenta de Google no está registrada</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Parece que intentas iniciar sesión con una cuenta de Google que aún no se ha registrado en Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Continúa el registro con esta cuenta de Google a continuación o vuelve atrás para iniciar sesión con otra cuenta de red social.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Esta cuenta de Facebook no está registrada</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Parece que intentas iniciar sesión con una cuenta de Facebook que aún no se ha registrado en Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Continúa el registro con esta cuenta de Facebook a continuación o vuelve atrás para iniciar sesión con otra cuenta de red social.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Esta cuenta de Apple no está registrada</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Parece que intentas iniciar sesión con una cuenta de Apple que aún no se ha registrado en Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Continúa el registro con esta cuenta de Apple a continuación o vuelve atrás para iniciar sesión con otra cuenta de red social.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Este número de teléfono no está registrado</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Parece que intentas iniciar sesión con un número de teléfono (%1) que aún no se ha registrado en Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Continúa el registro con este número de teléfono a continuación o vuelve atrás para iniciar sesión con otra cuenta de red social.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Este correo electrónico no está registrado</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Parece que intentas iniciar sesión con un correo electrónico (%1) que aún no se ha registrado en Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Continúa el registro con este correo electrónico a continuación o vuelve atrás para iniciar sesión con otra cuenta de red social.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Continuar el registro</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Volver atrás</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>Quitando las telarañas...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>Los bits van lentos hoy...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>Poniendo los puntos sobre las íes...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Ajustando el condensador de fluzo...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Te juro que ya casi está...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>Haciendo correr al hámster…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>No sabía que la pintura se secaba tan rápido...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>Escuchando el sonido de una sola mano aplaudiendo...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>Haciendo el trabajo pesado...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>Dando de comer a los unicornios...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>Corriendo con tijeras...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>Vaya tiempecito, ¿eh?...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>Puedes dar vueltas en tu silla mientras tanto...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Espera un momento... Consultando el manual...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>Mano sobre mano...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>Concediendo deseos...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>Girando la rueda de la fortuna...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Contando hacia atrás desde el infinito...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>Mi otra pantalla de carga es mucho más rápida...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>Inventando diálogos ingeniosos...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Conectando con Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Reintentar ahora</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Problemas para conectar con Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Inicia sesión en Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Elige un método de inicio de sesión</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Iniciar sesión con apodo</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Iniciar sesión con correo o teléfono</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Ese apodo ya está en uso, elige otro</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Inténtalo de nuevo en unos instantes o visita nuestro %1sitio web%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Verificación en dos pasos</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>Introduce el código de 6 dígitos</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Tu código se ha enviado a</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>¿Necesitas ayuda?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>No volver a preguntar en este dispositivo</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Reenviar código</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Reenviar código en %1 s</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>Necesitamos tu correo electrónico</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>Es necesario para usar algunas funciones de Brevont. No te preocupes, no te enviaremos spam.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Registrando...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>Regístrate en Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Elige un método de registro</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>Registrarse con correo electrónico</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Elige un apodo</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Tu apodo debe tener</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>De 5 a 30 caracteres</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>El apodo solo puede contener letras (A-Z, a-z), números (0-9), espacios, guiones y guiones bajos</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>Soy mayor de 18 años y acepto los %1Términos del servicio%2 y la %3Política de privacidad%4 de Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Quiero recibir de Brevont novedades sobre productos y servicios, ofertas exclusivas, eventos y promociones</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Verificación de seguridad</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Pregunta secreta</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>¿Necesitas ayuda? Contacta con el soporte</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Respuesta secreta</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Selecciona un apodo para iniciar sesión:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>Hay apodos vinculados a esta cuenta de Google</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Inicia sesión con un apodo existente a continuación o crea una cuenta adicional con esta cuenta de Google.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>USAR OTRA CUENTA DE GOOGLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Has alcanzado el número máximo (%1) de cuentas que puedes crear con esta cuenta de Google:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>Hay apodos vinculados a esta cuenta de Facebook</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Inicia sesión con un apodo existente a continuación o crea una cuenta adicional con esta cuenta de Facebook.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>USAR OTRA CUENTA DE FACEBOOK</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Has alcanzado el número máximo (%1) de cuentas que puedes crear con esta cuenta de Facebook:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>Hay apodos vinculados a esta cuenta de Apple</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Inicia sesión con un apodo existente a continuación o crea una cuenta adicional con esta cuenta de Apple.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>USAR OTRA CUENTA DE APPLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Has alcanzado el número máximo (%1) de cuentas que puedes crear con esta cuenta de Apple:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>Hay apodos vinculados a este número de teléfono</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Inicia sesión con un apodo existente a continuación o crea una cuenta adicional con este número de teléfono.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>USAR OTRO NÚMERO DE TELÉFONO</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Has alcanzado el número máximo (%1) de cuentas que puedes crear con este número de teléfono:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>Hay apodos vinculados a este correo electrónico</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Inicia sesión con un apodo existente a continuación o crea una cuenta adicional con este correo electrónico.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>USAR OTRO CORREO ELECTRÓNICO</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Has alcanzado el número máximo (%1) de cuentas que puedes crear con este correo electrónico:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>CREAR UNA CUENTA ADICIONAL</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Número máximo de cuentas alcanzado</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>¡%1 ha alcanzado el nivel de logros %2!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Volver a llamar</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Bloquear a quien llama</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>LLAMADA DE BREVONT</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 te está llamando...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>Llamando a %1...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 no está disponible</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>REINTENTAR</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>USUARIO ELIMINADO</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Error al editar</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Eliminado por un administrador</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Mensaje eliminado</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>¡Mejora tu cuenta para ver quién!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Ver webcam</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>Tu versión de Brevont no admite este contenido. Actualiza la aplicación para verlo.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 borró el historial el %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>El historial del chat está desactivado o no está disponible en esta sala</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>No hay miembros que coincidan en esta sala, revisa la ortografía</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 se ha unido a la sala</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 ha salido de la sala</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 ahora sigue la sala</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Alguien ha visto tu webcam</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Un anónimo ha visto tu webcam</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 ha visto tu webcam</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>¡%1 está en directo!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 ha dejado de reproducir &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 ha iniciado YouTube: reproduciendo &quot;%2&quot;</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} a ti</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Tú a {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Tú a {Admins}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} a los admins</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevos</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Cargando mensajes</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Este mensaje se ha ocultado porque puede contener contenido inapropiado o un enlace peligroso. Lo han denunciado miembros de la comunidad o nuestros sistemas han detectado que infringe las normas de seguridad de la comunidad.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>Lo hemos ocultado para mantener un chat respetuoso y seguro para todos.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Descargar imagen</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Imagen (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Error al cargar el historial del chat</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Editar mensaje</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Mensaje oculto por seguridad &lt;%1&gt;Mostrar de todos modos&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Mensaje oculto por seguridad &lt;%1&gt;Ocultar&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 mensajes nuevos</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Ir a lo más reciente</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Conseguir sticker</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(editado)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Salas activas</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Tus Zuls</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Directorio de Brevont</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>Aquí aparecerán las salas en las que estás chateando</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Cambiar/ver los filtros de tus elementos recientes</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Cambiar/ver los filtros de tu lista de Zuls</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Lista de tus Zuls sin conexión</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Buscar en Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Buscar sala de chat</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Añadir un Zul</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Haz clic para explorar las salas de chat</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Buscar miembros de Brevont que coincidan con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Buscar salas de chat de Brevont que coincidan con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>¡%1 ha recibido un regalo virtual hace poco!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Tienda de regalos virtuales</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Admin de Brevont: forma parte del equipo de Brevont; supervisa todas las salas de chat de la plataforma</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Admin: ayuda a gestionar a los usuarios y a moderar el chat</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Superadmin: dirige el equipo de moderación de esta sala de chat</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Propietario de la sala: es el dueño de esta sala de chat y la gestiona</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>Enviar un regalo virtual a %1</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Escribe un mensaje...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Insertar emoji o sticker</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Enviar una foto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecciona una imagen</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>Añadir a %1 a tu lista de Zuls</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Llamar a %1</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Copiar mensajes</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Ver el perfil y las fotos de %1</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Enviar una imagen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>COMPRAR</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>Explora y descubre nuevas salas de chat divertidas</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Ver/editar la información de tu cuenta o añadir una foto de perfil</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Consulta tu posición actual y las clasificaciones de Brevont</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>¡Gana puntos y desbloquea recompensas especiales en Brevont!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Mostrar la sala en la que estoy</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Cambiar el estado o poner un mensaje personalizado</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Mejorar tu cuenta</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Cambiar tu configuración</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Busca en tu lista de Zuls o encuentra nuevos Zuls y salas de chat</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Ver/editar la información de tu cuenta o añadir una foto de perfil</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>No estás en ninguna sala</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Busca una</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>Mi panel</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Brevont Rewards</source>
        <translation>Brevont Rewards</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your message must be in English and less than %1 characters. Symbols &amp; special characters are not accepted.</source>
        <translation>Tu mensaje debe estar en inglés y tener menos de %1 caracteres. No se admiten símbolos ni caracteres especiales.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Parece que algo ha fallado por nuestra parte al enviar la denuncia.
Inténtalo de nuevo en unos instantes.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Esta sala está en modo presentación</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>Los admins de esta sala de chat deben darte permiso para activar tu vídeo.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Cámara restringida</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>No puedes activar tu cámara: un admin de la sala ha restringido tu acceso al vídeo.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 ha salido de la llamada.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>No se ha detectado ninguna webcam. Conecta tu webcam o comprueba que tienes seleccionada la webcam correcta en la configuración.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>No hemos podido iniciar tu vídeo. Conecta tu webcam o comprueba que tienes seleccionada la webcam correcta en la configuración.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Consola de administración: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Actualizar página</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Ordenar y filtrar salas</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>ORDENAR SALAS POR</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRAR</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Relevancia</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Número de miembros</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Nivel de logros</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Número de vídeos en directo</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Ocultar salas vacías</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>Salas que administro</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>Salas que sigo</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>Mostrar todas las salas de chat</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Mostrar solo salas de chat públicas</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Mostrar solo salas de chat privadas</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ CREAR SALA PÚBLICA</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ CREAR SALA PRIVADA</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Destacadas</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Todas las salas</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mis salas</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Buscar sala</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Busca salas de chat por palabras clave</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>Las salas 18+ se están mostrando.
Haz clic para ocultar todas las salas 18+</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>Las salas 18+ están ocultas.
Haz clic para mostrar las salas 18+</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Copiar código de acceso rápido a la sala</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Ninguna (silenciada)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Todas las menciones</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Notificaciones de la sala</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Explorador de salas</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Cargando salas</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Todos los admins</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Ahora no puedes enviar mensajes: un admin de la sala ha restringido tu acceso al chat</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modo presentación</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>¡Todos pendientes del presentador! El admin controla el acceso al micrófono para que el presentador no se distraiga.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Selecciona una cámara</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Configuración de vídeo...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>No se han encontrado dispositivos de vídeo.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Para usar una cámara, conecta un dispositivo de vídeo.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Selecciona un altavoz</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Configuración de audio...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>No se han encontrado dispositivos de audio.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Para oír el sonido, conecta un dispositivo de audio.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>DE PAGO</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Debes seguir esta sala para ‘mencionar’ a alguien</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>SEGUIR SALA</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Notificar a todos los seguidores de la sala</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Notificar a todos los admins de la sala</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Notificar a todos en la sala</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper a %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Eres invisible: modo solo lectura</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Ahora mismo no tienes Zuls a los que invitar</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>Puede que la configuración de privacidad de tu amigo impida invitarlo a esta sala, o que ya esté en la sala contigo. Puedes {añadir un zul} para enviarle una invitación a esta sala, o copiar el enlace de arriba para invitar a tus amigos a Brevont, ¡y que se unan a la diversión!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>Mantén pulsado el botón para usar el micrófono</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Conectando el servicio de audio...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>No puedes activar tu micrófono: un admin de la sala ha restringido tu acceso de voz</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Esta sala requiere contraseña</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>PRESENTADOR</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>DESCONECTADO</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Selecciona un presentador</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Ahora mismo no hay nadie que pueda presentar</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>hace %1 a</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>hace %1 sem</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>hace %1 d</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>hace %1 h</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>hace %1 min</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Selecciona un vídeo</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>No hay vídeos para ver en este momento</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>Tu cámara ya se está compartiendo en %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Tu vídeo está activado.
Haz clic para desactivar tu vídeo</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Tu vídeo está desactivado.
Haz clic para activar tu vídeo</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>Silenciar durante 1 hora</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>Silenciar durante 2 horas</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>Silenciar durante 24 horas</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Silenciar hasta que lo cambie</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Notificaciones de menciones</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Durante cuánto tiempo quieres silenciar las notificaciones de menciones:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenciar notificaciones</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Configuración de Brevont</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>¡Vaya! Algo ha salido mal</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Código no válido. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Código de acceso rápido copiado en el portapapeles</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>Hay una actualización de Brevont disponible. Reinicia Brevont para actualizar.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Este enlace no se puede abrir desde aquí.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Volver a poner el vídeo en la sala de chat</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Mi vídeo</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Desbloquear todos los vídeos</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Ver a todos los miembros en vídeo</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Ocultar la zona de vídeo</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Mostrar la zona de vídeo</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Cargando vídeo</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mejorar</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Esta página se ha cargado con algunos errores; quizá quieras %1actualizar la página%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Suelta la imagen aquí</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>Para enviársela a %1</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Espera mientras intentamos volver a conectarte para que sigas chateando.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ocultar la aplicación</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Salir de Brevont</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Susurrar a:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>No se ha podido cargar %1: los textos se quedan en inglés.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Bloquear a este miembro</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Desbloquear a este miembro</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Quitar de la lista de Zuls</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Añadir a la lista de Zuls</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>Estamos teniendo problemas por nuestra parte al intentar iniciar tu sesión.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>Se ha agotado el tiempo de la solicitud de inicio de sesión</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>Se ha agotado el tiempo de la solicitud de registro</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>El código que has introducido ha caducado. Haz clic en el botón de reenviar para obtener uno nuevo.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Denunciar a %1</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Preferencias de comportamiento del micrófono</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Pulsar para hablar</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Fijar micrófono (silenciar/activar)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Activado por voz</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Preferencias predeterminadas para todas las salas</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Selecciona un micrófono</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>No se han encontrado micrófonos.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Para hablar, conecta un micrófono.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Configuración del micrófono...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>El modo activado por voz es una función premium de las salas de chat. El propietario de esta sala ha comprado esta función.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>El modo activado por voz es una función premium de las salas de chat. El propietario de esta sala no ha comprado esta función.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>Enviar un regalo virtual a la sala o a los miembros</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Ver a un miembro por webcam</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Puedes elegir un usuario con un menú contextual</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Cambiar el tamaño de las ventanas de vídeo</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Puedes cambiar el tamaño del vídeo con los controles &quot;+&quot; y &quot;-&quot;</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Arrastra y suelta los vídeos para cambiar su posición. Solo tienes que hacer clic en el vídeo y arrastrarlo</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Ocultar la zona de vídeo</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Oculta toda la zona de vídeo haciendo clic en el botón de ocultar</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Invita a tus zuls en línea a unirse a ti en %1. Elige uno o más zuls de la lista de abajo.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Invitar a zuls a la sala</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Presentador</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Has ignorado a %1 y no verás sus textos ni oirás su audio</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Haz clic para ver la webcam</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Estás viendo el vídeo de %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>Uno de los admins de la sala de chat ha restringido a %1</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Restringir</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Quitar restricción</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Oradores</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>Con cámara</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Lista de miembros que están emitiendo su webcam en esta sala de chat</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>Chateando</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Lista de miembros de esta sala de chat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Quitar todas las restricciones</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Restringir a todos los oradores</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Eliminar mensaje</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>Eliminar TODOS los mensajes
de este usuario</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Denunciar mensaje</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Hacer presentador</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Quitar de la cola del micrófono</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Mover al final</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Quitar restricciones</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spam (texto)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Acoso a miembros de la sala</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Vídeo/texto para adultos en sala no 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Molesto o grosero</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Ver siguiente vídeo</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Ver otro vídeo</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Silenciar mi micrófono</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Activar mi micrófono</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>Enviar mensaje privado</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Susurrar</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Regalar una suscripción</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Copiar selección</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensaje</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Ignorar miembro</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Dejar de ignorar al miembro</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Configuración de apariencia</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Ver vídeos tutoriales</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Denunciar sala</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Espera, por favor. El admin aprobará tu solicitud en breve</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>Un admin debe aprobar tu solicitud para usar el micrófono</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>Hay 1 miembro 
 en la cola del micrófono</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>Hay %1 miembros 
 en la cola del micrófono</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Eres el siguiente 
 en la cola del micrófono</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>Hay 1 miembro delante de ti en la cola</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>Hay %1 personas delante de ti en la cola</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Eres el número %1 
 en la cola del micrófono</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Cancelar solicitud</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Pedir micrófono para hablar</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Salir de la cola</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Pedir la palabra</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Hablando ahora</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>¿Quieres decir algo?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>Únete a la cola para hablar</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Haz clic en el micrófono para hablar</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>El audio ahora está silenciado de forma predeterminada</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Activa el sonido para escuchar.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Puedes cambiar esta opción predeterminada en la %1configuración%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>El presentador se ha desconectado</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Selecciona otro presentador</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Esta sala está bloqueada</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>Puede haber contenido o lenguaje para adultos en esta sala</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Te han mencionado desde la última vez que entraste en esta sala</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>El propietario de esta sala de chat la ha mejorado a sala %1.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 miembros siguen esta sala</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 vídeos en directo en esta sala</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 miembros chateando en esta sala</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>Esta sala tiene chat activo</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>Puede que esta sala esté inactiva</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Puede que esta sala esté cerrada</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>Ha habido %1 mensajes desde la última vez que entraste en esta sala</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Activa %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Haz clic para ver la página de información de la sala</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Invita a un miembro de Brevont o comparte esta sala con tus amigos</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Finalizar llamada</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Tu micrófono está silenciado.
Haz clic para activarlo</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Tu micrófono está activado.
Haz clic para silenciar tu micrófono</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 miembros chateando en esta sala</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 creó esta sala de chat y es su propietario</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>El audio está silenciado.
Haz clic para activarlo</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>El audio está activado.
Haz clic para silenciar el audio</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Enviar un regalo virtual a los miembros</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Configurar la verificación en dos pasos</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>INTRODUCE TU NÚMERO DE TELÉFONO</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>¡Verificación en dos pasos activada!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>¡Verificación en dos pasos desactivada!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>¡Verificación en dos pasos actualizada!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Tu micrófono está silenciado</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Este usuario ha silenciado su micrófono</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Tu vídeo</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configuración de vídeo</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Este mensaje se eliminará definitivamente de este chat</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Este mensaje se eliminará definitivamente de este chat, tanto para ti como para tu zul</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>¿Eliminar el mensaje?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>¿Denunciar el contenido?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Este mensaje se marcará como inapropiado.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Denunciar</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>¿Ignorar a %1?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Si ignoras a este usuario:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>Se ocultarán sus mensajes en las salas públicas</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>Se silenciará su micrófono</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>No recibirá ningún aviso.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>¿Eliminar TODOS los mensajes de %1?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Se eliminarán todos los mensajes de chat de %1 en esta sala. Esta acción no se puede deshacer. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Sí, eliminar</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Vaciar la cola del micrófono</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>¿Seguro que quieres vaciar la cola del micrófono?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Solo puedes editar un mensaje a la vez</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Perderás los cambios no guardados de tu mensaje</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>¿Borrar el historial del chat?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>Esta acción no se puede deshacer</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Aviso de contenido para adultos</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Las salas clasificadas como 18+ pueden mostrar contenido solo para adultos. ¿Mostrarlas de todos modos?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>¿Seguir esta sala de chat?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Sigue esta sala de chat para cambiar la configuración de notificaciones.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Estamos teniendo problemas por nuestra parte al configurar el nivel de notificaciones de la sala.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Vas a salir de Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Asegúrate de que confías en este sitio antes de continuar.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Ir al sitio web</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Enlace peligroso detectado</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>Esta URL se ha marcado como potencialmente peligrosa.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Si desactivas la verificación en dos pasos, tu cuenta perderá la seguridad adicional.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>Los contactos bloqueados ya no podrán llamarte.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Cancelar susurro</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 se ha desconectado.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>Se ha perdido la llamada con %1.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>Se ha perdido la llamada.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Expulsar usuario</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Restringir usuario</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Miembros que emiten en directo en esta sala</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Ajustes de vídeo</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Detener tu vídeo</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Quitar restricción</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Separar este vídeo</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Agrandar este vídeo</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Reducir este vídeo</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Cerrar este vídeo</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Haz clic para compartir tu webcam con la sala</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Ver nuestras salas de chat más populares e interesantes</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Explorar todas las salas de chat por categoría</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Ver las salas de chat que administras y sigues</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menú de la ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>Salir de la sala</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Mostrar menú del micrófono</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Activar/desactivar cámara web</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Mostrar menú de la cámara web</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Activar/desactivar altavoz</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Mostrar menú del altavoz</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Elegir el color de mi texto</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Cámaras no mostradas (no queda espacio en la pantalla): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>Tus mensajes del chat de texto ahora están resaltados para %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>¡%%user_from%% ha enviado a la sala &lt;br&gt;un %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>¡%%user_from%% ha enviado a %%user_to%% &lt;br&gt;un %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>¡%%user_from%% ha enviado a %%user_to%% &lt;br&gt;un regalo!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Puedes dar las gracias a %%user_from%% enviándole un regalo virtual.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Enviar regalo</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Enviar un regalo a un miembro</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Enviar un regalo a la sala o a un miembro</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Tu saldo de créditos:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Enviar un regalo a la sala</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>¡Ayuda a que esta sala destaque!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Cada regalo acerca esta sala a un nuevo nivel de logros.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Elige un regalo para:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>Enviar a la sala</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>Se inició una llamada en esta conversación, pero no se respondió.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>Se inició una llamada en esta conversación y se respondió.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>TE HAN INVITADO A UNIRTE A UNA SALA PRIVADA.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>TE HAN INVITADO A UNIRTE A UNA SALA.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>HAS BLOQUEADO A ESTE USUARIO.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>NO PODRÁ ENVIARTE MENSAJES NI TÚ PODRÁS ENVIÁRSELOS.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>HAZ CLIC PARA DESBLOQUEAR</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Te ha enviado un mensaje</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Bloquear miembro</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>¿Quieres ver menos mensajes?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Cambia tu configuración de privacidad {aquí}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Novedades, ofertas especiales y anuncios de Brevont</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Imagen entrante</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Sticker entrante</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Este es el comienzo de tu conversación con %1. Las conversaciones privadas son solo entre vosotros dos. ¿Por qué no empiezas esta amistad enviándole a %1 un regalo virtual?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>Acoplar conversación</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>Desacoplar conversación</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloquear a %1</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>Desbloquear a %1</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Silenciar notificaciones de esta conversación</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Reactivar notificaciones de esta conversación</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>¿Quieres borrar el historial del chat?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>Se borrará tu historial. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Borrar historial del chat</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Borrar también para %1</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>Se inició una llamada en esta conversación y se respondió. Duró %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 créditos</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>Cuenta privada</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 solo acepta mensajes de los miembros de su lista de Zuls.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Hazle saber a %1 que te gustaría chatear enviándole un regalo virtual.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>Archivos de configuración (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Contenido sexual</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Contenido que incluye actividad sexual explícita, desnudos u otros tipos de actividad sexual.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Contenido violento o repulsivo</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Contenido violento, explícito o impactante para quien lo ve.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Contenido que incita al odio o abusivo</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Contenido que promueve el odio contra grupos protegidos, abusa de personas vulnerables o constituye ciberacoso.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Actos dañinos o peligrosos</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Contenido que incluye actos que pueden causar daños físicos.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Abuso infantil</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Contenido que incluye comunicaciones abusivas o de acoso sexual dirigidas a menores.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Promueve el terrorismo</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Contenido destinado a reclutar para atentados terroristas o a promover de cualquier otro modo actos de terrorismo.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam o contenido engañoso</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Contenido publicado de forma masiva o de naturaleza engañosa.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Infringe mis derechos</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Derechos de autor, privacidad u otras reclamaciones legales.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Cualquier cosa que no esté incluida arriba.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Denunciar la sala %1</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Denunciar a %1</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>¿Por qué denuncias esta sala?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>¿Por qué denuncias a este miembro?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>Te haremos un par de preguntas para ayudarnos a investigar tu denuncia de forma rápida y precisa.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Esta captura de pantalla%2 se enviará con tu denuncia como prueba.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Esta captura de pantalla se enviará con tu denuncia como prueba.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Cerrar captura de pantalla</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Cuéntanos más</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>¿Podrías darnos más detalles sobre cómo ha infringido este usuario nuestros %1términos del servicio%2?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>¿Podrías darnos más detalles sobre cómo ha infringido esta sala nuestros %1términos del servicio%2?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Escribe aquí...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>Revisaremos tu queja lo antes posible y, si detectamos una infracción de nuestros %1Términos del servicio (TOS)%2, tomaremos las medidas oportunas.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Como valoramos mucho la privacidad de nuestros miembros, Brevont no se pondrá en contacto contigo sobre el resultado de esta denuncia.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Ya has denunciado a este usuario y nuestro equipo lo está revisando.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Ya has denunciado esta sala y nuestro equipo lo está revisando.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Eliminados: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>No se puede entrar en la sala porque el enlace ha cambiado.
Pide un enlace nuevo al administrador de la sala.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Salas de las que soy propietario</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Visitadas recientemente</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Todavía no eres propietario de ninguna sala.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Todavía no administras ninguna sala.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Todavía no sigues ninguna sala.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Todavía no has visitado ninguna sala.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TODAS</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Públicas</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privadas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Crear una sala privada</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Pedir contraseña</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Solo las personas que conozcan la contraseña podrán unirse a tu sala de chat.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Cambiar foto</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Elegir foto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Introduce una contraseña</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>No se pudo subir la imagen de la sala</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>No se pudo crear la sala</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Eliminar esta sala</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>No se pudo eliminar la sala privada</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>¡Aquí no hay nada que ver!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>página de salas de chat</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>No encontramos ninguna sala de chat que coincida con tu búsqueda...&lt;br&gt;Crea tu propia sala [%1] o vuelve a nuestra &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Elige una categoría que te interese para encontrar una sala.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Ocultar chat</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Estás silenciado en %ROOMNAME%. Haz clic en el icono del micrófono para activar tu sonido.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>El admin te ha silenciado en %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>%1 usuario(s) en la sala ahora mismo</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>No volver a mostrar la vista previa de esta sala</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Ya estás emitiendo tu webcam en %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Sala privada</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Quizá más tarde</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Generando enlace</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>No se ha podido cargar la información de la sala</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>No se ha podido establecer el nombre de la sala</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>La contraseña no es válida. Las contraseñas deben tener entre 5 y 12 caracteres y solo pueden contener letras y números.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>No se ha podido eliminar la foto de la sala</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>No se ha podido regenerar el enlace de la sala</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Regenerar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Regenerar enlace de la sala</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Invitar a amigos a esta sala</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Copia el enlace de abajo y pégalo en chats, correos o navegadores.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Usa %share_icon% de la esquina superior derecha para acceder a este enlace en cualquier momento.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Chat visible.
Haz clic para ocultar el chat de la sala.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>Chat oculto. Tienes mensajes nuevos.
Haz clic para mostrar el chat de la sala.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>Chat oculto.
Haz clic para mostrar el chat de la sala.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>Mostrar 18+</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Seguro?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>La eliminación de una sala no se puede deshacer.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Sí, eliminar</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>¿Borrar el historial?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>No podrás deshacer esta acción.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>La eliminación de fotos no se puede deshacer.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Si generas un nuevo enlace de la sala, ya no se podrá entrar con el enlace antiguo.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Tienes cambios sin guardar</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>¿Quieres guardarlos o descartarlos?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Entrar con vídeo</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Silenciar mi micrófono</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>Ventana única</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Varias ventanas</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>REGISTRO DEL CHAT</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>TAMAÑO DE LETRA DEL CHAT</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>ESPACIO ENTRE GRUPOS DE MENSAJES</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>DISPOSICIÓN DE LA LISTA DE ZULS</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>DISPOSICIÓN DE VENTANAS</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>PERSONALIZACIÓN DEL TEXTO DEL CHAT</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>No has bloqueado a ningún miembro</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Sala de chat</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Vídeo y audio</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Sonido y notificaciones</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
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
        <translation>Para saber lo que vas a dibujar,
hay que empezar a dibujar.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>El miedo a lo desconocido
es el mayor
de todos los miedos</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Último estado usado</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>ESTADO PREDETERMINADO</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Cambiar mi estado a ausente tras 10 min de inactividad</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>AL INICIAR SESIÓN, MOSTRAR:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>TECLA RÁPIDA DEL MICRÓFONO</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Abrir Brevont al iniciar sesión en el equipo</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Pulsa Ctrl o una letra</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>MENSAJES</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Abrir la conversación en una ventana nueva al hacer doble clic en ella en mi lista de Zuls</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>DIFUMINAR LAS IMÁGENES RECIBIDAS</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>No Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Quién puede enviarme mensajes privados</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Quién puede invitarme</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Quién puede enviarme archivos</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Quién puede llamarme</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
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
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACIDAD</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>NIVEL DE PRIVACIDAD</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Avisar a mis Zuls cuando active mi vídeo en salas públicas (excepto salas 18+)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>MIEMBROS BLOQUEADOS</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>Se conecta</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>Me envía un mensaje privado</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>Me envía un archivo</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>Se usa una de mis palabras resaltadas</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>Reproducir sonidos de mensajes privados</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Reproducir un sonido al recibir un mensaje privado</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Reproducir un sonido cuando un zul se conecta</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Reproducir un sonido cuando un zul se desconecta</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Reproducir un sonido cuando se usa una de mis palabras resaltadas</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Detener todos los sonidos cuando esté en una sala de chat</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Silenciar notificaciones de menciones</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>SONIDO Y NOTIFICACIONES</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>MOSTRAR UNA VENTANA DE NOTIFICACIÓN CUANDO ALGUIEN</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SONIDO</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICACIONES</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APARIENCIA</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Ocultar avatares</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Usar la configuración predeterminada</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Color de mi texto</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Mostrar los mensajes entrantes en negro</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>SALA DE CHAT</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>TAMAÑO DE LA VENTANA DE VÍDEO SEPARADA</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Iniciar mi vídeo automáticamente al entrar en salas de chat</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Mostrar vídeos automáticamente al entrar en una sala de chat</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Avisarme si hablo mientras estoy silenciado</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Audio de la sala silenciado de forma predeterminada</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Ver a los Zuls automáticamente cuando sea posible</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>NÚMERO DE VÍDEOS QUE MOSTRAR AL ENTRAR EN UNA SALA</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>FILTRO DE ACTIVIDAD</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Alguien ve mi webcam</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Alguien inicia su webcam</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Alguien entra en la sala de chat</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Alguien sale de la sala de chat</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Alguien sigue la sala</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>PALABRAS RESALTADAS</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>Las palabras que introduzcas abajo se resaltarán en el texto de la sala de chat. Separa las palabras con comas; no se distingue entre mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Escribe palabras aquí...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>No sigues a ningún miembro</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>NOTIFICACIONES EN DIRECTO</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Avisarme cuando mis Zuls estén EN DIRECTO</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>NOTIFICACIONES EN DIRECTO DE ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>DESELECCIONAR TODOS LOS ZULS</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>SELECCIONAR TODOS LOS ZULS</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>VERIFICACIÓN EN DOS PASOS</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Si inicias sesión desde un dispositivo, servicio o aplicación que no reconocemos, te pediremos tu código de verificación para mantener tu cuenta segura.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Configurar la verificación en dos pasos</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>LA VERIFICACIÓN EN DOS PASOS ESTÁ ACTIVADA</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>Te enviaremos un código de verificación al teléfono cuando inicies sesión</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Cambiar número de teléfono</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Número de teléfono: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VÍDEO Y AUDIO</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CÁMARA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Mostrar el nivel de logros de los miembros sobre los vídeos</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Mostrar los regalos recientes sobre los vídeos</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MICRÓFONO</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Optimizar para música</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>ALTAVOZ</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>SALAS PRIVADAS</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>AL ENTRAR EN UNA SALA PRIVADA</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Mostrar siempre la vista previa del vídeo antes de entrar en una sala</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Púrpura intenso</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Verde bosque</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>Verde esmeralda</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Verde lima</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde brillante</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Rojo carmesí</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Rosa frambuesa</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Naranja tostado</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Amarillo dorado</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Ciruela oscuro</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Malva</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beis</translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation>Negro (predeterminado)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Color desconocido</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Desactivado mientras se use un archivo de configuración local</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 te ha invitado a una sala.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 te ha mencionado en %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>Alguien acaba de escribir %1 en %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Entrar en la sala</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>¡%1 te ha enviado un %2!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>ahora está en línea</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 está EN DIRECTO</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Una sala que sigues está abierta</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>Brevont no se iniciará hasta que el archivo se repare, se restaure o deje de tener ese nombre.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Tu archivo de configuración estaba dañado. Brevont ha creado uno nuevo con los ajustes que ha podido leer; el archivo dañado se ha guardado como %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Abrir mi sala</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Editar mi sala</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Ocultar Brevont</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Mostrar Brevont</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Mostrar consola de administración</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Información de la cuenta...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Mejorar cuenta</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Crear un apodo nuevo</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Cerrar conversación</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Poner mensaje personalizado</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Cambiar estado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Usar modo compacto</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Añadir un Zul nuevo</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Bloquear a este miembro</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Añadir a este miembro como Zul</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Eliminar Zul</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Gestionar Zuls bloqueados</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Enviar un regalo virtual</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>Buscar salas</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Destacadas</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Todas las salas</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Mis salas</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Crear sala de chat privada</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Descubrir</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Restringir a todos los miembros</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Mi Brevont</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Ir al sitio de soporte</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Acerca de Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Salir de Brevont</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>Insignia %1</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>Sala de chat con webcam obligatoria</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>El propietario de esta sala de chat exige que todos enciendan su webcam…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Iniciar webcam</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Salir de la sala</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Si apagas tu webcam, saldrás de esta sala de chat.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>¿Seguro que quieres apagar tu webcam y salir?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Mantener la webcam</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Sí, salir</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
</TS>
