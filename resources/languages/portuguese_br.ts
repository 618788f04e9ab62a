<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>Os avisos de licença estão faltando nesta versão.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Sobre o Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Compilado em %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>Licenças dos recursos incluídos</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>Digite aqui o apelido do seu zul</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Resultado da busca</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Adicionar um Zul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>Digite o apelido do seu zul no campo acima para começar a buscar.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>Modo da sala</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>Banimentos &amp; expulsões</translation>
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
        <translation>Falha ao limpar o histórico do chat</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Limpar fila do microfone</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>Faça upgrade da sua sala para desbloquear mais recursos de admin, mais membros e uma sala com o seu próprio visual.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>Fazer upgrade agora</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>No modo apresentação, um apresentador fica com o microfone e o vídeo principal; os membros assistem e conversam no chat.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modo apresentação</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>Peça ajuda para cuidar da sua sala de chat convidando amigos de confiança para serem admins da sala!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>Apelido não encontrado, verifique a grafia e tente novamente</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>Digite o apelido aqui</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>Tornar admin</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>Permitir que superadmins gerenciem os admins</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>Banir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>Limpar todos os recentes</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>Tem certeza de que quer
 limpar TODAS as expulsões?
 (não é possível desfazer)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>Limpar todas as expulsões</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>Expulsos</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>Buscar usuários</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>Tem certeza de que quer
 limpar TODOS os banimentos?
 (não é possível desfazer)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>Limpar todos os banimentos</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>Banidos</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>Encontrar usuário banido</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>Limpar histórico do chat</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Nenhum usuário encontrado</translation>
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
        <translation>Buscar no YouTube</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>Buscas recentes</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>Mais populares hoje</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Tocados recentemente</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>Seleção de vídeos</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>Modo YouTube</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Resultado da busca</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>Entrando</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Tentar agora</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>Limpar lista de usuários</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar de mim</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Redefinir senha</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>Resposta incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>Para confirmar que esta conta é sua, responda à pergunta abaixo:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>Ops, não reconhecemos esses dados de login.
Revise-os e tente novamente.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>O Brevont está offline no momento
para manutenção.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>Mantenha esta janela aberta ou minimizada e você entrará automaticamente
assim que o Brevont voltar a ficar online.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>Estamos com problemas para acessar o Brevont</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>Mantenha esta janela aberta ou minimizada e você entrará automaticamente
assim que for possível conectar.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>Ops!
Não conseguimos fazer seu login automaticamente.
Entre manualmente com o apelido e a senha que você escolheu ao criar sua conta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>O chaveiro do sistema está bloqueado ou não está em execução: as senhas salvas não podem ser lidas nem lembradas até que ele esteja disponível novamente.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>Sorria!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>Membros com webcam recebem muito mais mensagens e presentes virtuais!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>Sua webcam vai ligar automaticamente quando você entrar em uma sala de chat. Nossos membros adoram ver um rosto simpático, é mais divertido!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>Iniciar minha webcam automaticamente</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>Fechar sala</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>Você foi banido de %1 por %2.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>Você foi banido de %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>Você não poderá entrar nesta sala novamente, a menos que seu banimento seja removido.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>Você pode entrar em contato com o dono da sala e pedir que o banimento seja removido.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>Você foi expulso de %1 por %2.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>Você foi expulso de %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>Você não poderá entrar nesta sala novamente por 24 horas.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>Cada sala de chat costuma ter seu próprio conjunto de {regras/etiqueta}, muitas vezes listado na mensagem de boas-vindas exibida quando você entra na sala.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>Abaixo reunimos as regras de etiqueta mais comuns nas salas do Brevont:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>Respeite a classificação da sala</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>Entre na fila do microfone (se houver) e espere ser chamado antes de falar.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>Não assedie outros membros.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>Digitar em MAIÚSCULAS é considerado GRITAR no chat.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>Informações sobre a classificação da sala</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>Fechar sala</translation>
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
        <translation>%1min</translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation>Nenhum Zul ainda: adicione alguém que você conhece.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>Suas mensagens recentes aparecerão aqui</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>Explorar salas de chat</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>Clique para encontrar pessoas para adicionar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>Sair da sala de chat</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>Seguir sala de chat</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>Deixar de seguir sala de chat</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>Ver detalhes da sala de chat</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 participantes</translation>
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
        <translation>Ou convide um amigo para o Brevont usando este link:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>Ou convide um amigo para a sala compartilhando este link:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>NENHUM RESULTADO PARA</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>Nenhum resultado encontrado para</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>VER TUDO</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>Abrir conversa</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>Todos os Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>Somente online</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>Online recentemente</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Em ordem alfabética</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>Somente não lidas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>Limpar recentes</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>Isso vai desbloquear %1, que poderá entrar em contato com você novamente.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>Tem certeza de que quer desbloquear %1?</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>Confirmação de desbloqueio</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>Isso vai remover %1 da sua lista de Zuls e, dependendo das suas configurações de privacidade, essa pessoa talvez não consiga entrar em contato com você.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Tem certeza de que quer remover %1?</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>Confirmação de remoção de Zul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 participante</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>Usados com frequência</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Smileys &amp; pessoas</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>Natureza &amp; atividades</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Viagens</translation>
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
        <translation>Buscar figurinhas</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>EMOJIS</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>FIGURINHAS</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>Nenhuma figurinha ainda: pegue algumas na loja.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>Abrir loja de figurinhas</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>Recursos de vídeo bloqueados</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>Desbloqueie todos os recursos fazendo upgrade para uma assinatura Premium</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>Sua assinatura atual:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>VEJA VÍDEOS ILIMITADOS</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>REDIMENSIONE VÍDEOS</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>USE QUALQUER LAYOUT</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>TIRE VÍDEOS DA GRADE</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>Faça upgrade para desbloquear todos os recursos</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>Este usuário alcançou %1 - é um dos maiores apoiadores do Brevont!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>Encontrar salas por categoria</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>Explore salas de chat por temas e interesses e descubra sua comunidade.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>Buscar por palavra-chave</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>Encontre salas com base em uma palavra-chave, como: Política, Música ou Amigos.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>Área inicial</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>A área inicial mostra o status dos seus presentes virtuais e todas as informações da sua conta. Nela você também pode editar seu perfil e adicionar fotos.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>Salas de chat ativas</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>Quando estiver em uma ou mais salas de chat, você pode voltar a elas facilmente por esta área.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>Falando agora</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>O membro que está falando no microfone ou tocando música no momento aparece aqui.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>Silenciar áudio</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>Clique neste botão para ligar e desligar o áudio da sala de chat.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>Iniciar vídeo</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>Clique para ligar e desligar seu vídeo na sala de chat.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>Seguir salas</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>Gostou desta sala de chat? Siga esta sala para acessá-la facilmente depois. Veja a lista de todas as salas que você segue na área &apos;Minhas salas&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>Lista de participantes</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>Esta é a lista de todos os membros que estão nesta sala de chat agora. Clique para ver o vídeo deles ou interagir com eles.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>Área do chat de texto</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>Aqui você vê os textos, presentes virtuais e figurinhas que os membros usam para conversar nesta sala.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>Fila do microfone</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>Na maioria das salas, você precisa entrar na fila do microfone e esperar sua vez. Toque para ver quem está esperando.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>Fale usando seu microfone</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>Clique e segure este botão para falar por áudio nesta sala. Enquanto estiver em uso, este botão ficará desativado.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>Encontre mais opções do app aqui, incluindo o zoom do texto.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>Sair da sala de chat</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>Passe o ponteiro do mouse sobre o nome da sala aqui e clique no X para sair da sala de chat.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>Arrastar e soltar vídeos</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>Arraste e solte os vídeos para organizá-los como quiser.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>Adicionar Zul</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>Este membro parece legal para conversar? Clique no botão Adicionar Zul para ver quando essa pessoa estiver online.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>Mensagens recentes</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>Na área Recentes, você encontra todas as suas conversas recentes. Clique para remover alguém ou alterar o filtro.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>Confira as fotos e o perfil deste membro. Alterne entre o perfil e a conversa clicando nesta imagem.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Enviar um presente virtual</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>Cause uma boa impressão no seu Zul enviando um presente virtual divertido. Esses presentes fofos, atrevidos ou engraçados são ótimos para puxar conversa.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>Não perturbe</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Invisível</translation>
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
        <translation>Sem anúncios</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>Já tem uma conta? &lt;b&gt;Entrar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>Ao continuar, você confirma que tem mais de 18 anos e aceita nossa %1Política de Privacidade%2 e nossos %3Termos de Serviço%4.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>Não tem uma conta? &lt;b&gt;Cadastre-se&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar com Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>Continuar com Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar com Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>Esta conta do Google não está cadastrada</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>Parece que você está tentando entrar com uma conta do Google que ainda não foi cadastrada no Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>Continue o cadastro com esta conta do Google abaixo ou volte e entre com outra conta de rede social.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>Esta conta do Facebook não está cadastrada</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>Parece que você está tentando entrar com uma conta do Facebook que ainda não foi cadastrada no Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>Continue o cadastro com esta conta do Facebook abaixo ou volte e entre com outra conta de rede social.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>Esta conta Apple não está cadastrada</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>Parece que você está tentando entrar com uma conta Apple que ainda não foi cadastrada no Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>Continue o cadastro com esta conta Apple abaixo ou volte e entre com outra conta de rede social.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>Este número de telefone não está cadastrado</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>Parece que você está tentando entrar com um número de telefone (%1) que ainda não foi cadastrado no Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>Continue o cadastro com este número de telefone abaixo ou volte e entre com outra conta de rede social.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>Este e-mail não está cadastrado</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>Parece que você está tentando entrar com um e-mail (%1) que ainda não foi cadastrado no Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>Continue o cadastro com este e-mail abaixo ou volte e entre com outra conta de rede social.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>Continuar cadastro</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>Tirando as teias de aranha...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>Os bits estão fluindo devagar hoje...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>Conferindo se todos os i&apos;s têm pingo...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>Ajustando o capacitor de fluxo...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>Juro que está quase pronto...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>Fazendo o hamster girar…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>Eu não sabia que tinta secava tão rápido...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>Ouvindo o som de uma mão batendo palmas...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>Fazendo o trabalho pesado...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>Alimentando unicórnios...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>Correndo com a tesoura na mão...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>E esse tempo, hein...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>Fique à vontade para girar na cadeira...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>Aguarde... Consultando o manual...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>Girando os polegares...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>Realizando desejos...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>Girando a roda da fortuna...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>Contando de trás para frente a partir do infinito...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>Minha outra tela de carregamento é bem mais rápida...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>Gerando diálogos espirituosos...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>Conectando ao Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>Tentar agora</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>Problemas para conectar ao Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>Entrar no Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>Escolha como entrar</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>Entrar com apelido</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>Entrar com e-mail ou telefone</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>Este apelido já está em uso, escolha outro apelido</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>Tente novamente em alguns instantes ou acesse nosso %1site%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>Verificação em duas etapas</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>Digite o código de 6 dígitos</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>Seu código foi enviado para</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>Não perguntar novamente neste dispositivo</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>Reenviar código</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>Reenviar código em %1s</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>Precisamos do seu e-mail</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>Ele é necessário para usar alguns recursos do Brevont. Não se preocupe, não enviaremos spam.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>Cadastrando...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>Cadastre-se no Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>Escolha como se cadastrar</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>Cadastrar-se com e-mail</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>Escolha um apelido</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>Seu apelido deve ter</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>5 a 30 caracteres</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>O apelido só pode conter letras (A-Z, a-z), números (0-9), espaços, hifens e sublinhados</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>Tenho mais de 18 anos e aceito os %1Termos de Serviço%2 e a %3Política de Privacidade%4 do Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>Quero receber novidades sobre produtos e serviços, ofertas exclusivas, eventos e promoções do Brevont</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>Verificação de segurança</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>Pergunta secreta</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>Precisa de ajuda? Fale com o suporte</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>Resposta secreta</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>Selecione um apelido para entrar:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>Há apelidos vinculados a esta conta do Google</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>Entre com um apelido existente abaixo ou continue criando uma conta adicional com esta conta do Google.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>USAR OUTRA CONTA DO GOOGLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>Você atingiu o número máximo (%1) de contas que pode criar com esta conta do Google:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>Há apelidos vinculados a esta conta do Facebook</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>Entre com um apelido existente abaixo ou continue criando uma conta adicional com esta conta do Facebook.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>USAR OUTRA CONTA DO FACEBOOK</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>Você atingiu o número máximo (%1) de contas que pode criar com esta conta do Facebook:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>Há apelidos vinculados a esta conta Apple</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>Entre com um apelido existente abaixo ou continue criando uma conta adicional com esta conta Apple.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>USAR OUTRA CONTA APPLE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>Você atingiu o número máximo (%1) de contas que pode criar com esta conta Apple:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>Há apelidos vinculados a este número de telefone</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>Entre com um apelido existente abaixo ou continue criando uma conta adicional com este número de telefone.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>USAR OUTRO NÚMERO DE TELEFONE</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>Você atingiu o número máximo (%1) de contas que pode criar com este número de telefone:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>Há apelidos vinculados a este e-mail</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>Entre com um apelido existente abaixo ou continue criando uma conta adicional com este e-mail.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>USAR OUTRO E-MAIL</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>Você atingiu o número máximo (%1) de contas que pode criar com este e-mail:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>CRIAR CONTA ADICIONAL</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>Número máximo de contas atingido</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Número de telefone</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>%1 alcançou o nível de conquista %2!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>Ligar de novo</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>Bloquear quem ligou</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>CHAMADA DO BREVONT</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 está ligando para você...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>Ligando para %1...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 não está disponível</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>TENTAR DE NOVO</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>USUÁRIO EXCLUÍDO</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>Falha na edição</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Falha na exclusão</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>Excluída por um administrador</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluída</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>Mensagem excluída</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>Faça upgrade para ver quem!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>Ver webcam</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>Sua versão do Brevont não é compatível com este conteúdo. Atualize o app para vê-lo.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>%1 limpou o histórico em %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>O histórico do chat está desativado ou indisponível nesta sala</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>Nenhum membro correspondente nesta sala, verifique a ortografia</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>%1 entrou na sala de chat</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>%1 saiu da sala de chat</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>%1 começou a seguir a sala</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>Alguém viu sua webcam</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>Um anônimo viu sua webcam</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>%1 viu sua webcam</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 está ao vivo agora!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>%1 parou de tocar &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>%1 iniciou o YouTube: tocando agora &quot;%2&quot;</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} para você</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>Você para {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>Você para {admins}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} para admins</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novas</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>Carregando mensagens</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>Esta mensagem foi ocultada porque pode conter conteúdo impróprio ou um link inseguro. Ela foi denunciada por membros da comunidade ou detectada pelos nossos sistemas por violar as regras de segurança da comunidade.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>Nós a ocultamos para manter o chat respeitoso e seguro para todos.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>Baixar imagem</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>Imagem (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>Não foi possível salvar a imagem.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>Erro ao carregar o histórico de mensagens do chat</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>DISPENSAR</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Editar mensagem</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>Mensagem ocultada por segurança &lt;%1&gt;Mostrar mesmo assim&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>Mensagem ocultada por segurança &lt;%1&gt;Ocultar&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 novas mensagens</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>Ir para o presente</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>Obter figurinha</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(editada)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>Entendi!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Pular tudo</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>Salas ativas</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Seus Zuls</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>Diretório do Brevont</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>As salas em que você está conversando aparecerão aqui</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>Alterar/ver seus filtros de recentes</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>Alterar/ver os filtros da sua lista de Zuls</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>Lista dos seus Zuls offline</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>Buscar no Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>Buscar sala de chat</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>Adicionar um Zul</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>Clique para explorar salas de chat</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>Encontrar membros do Brevont que correspondem a &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>Encontrar salas de chat do Brevont que correspondem a &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>%1 recebeu um presente virtual recentemente!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>Loja de presentes virtuais</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>Admin do Brevont: faz parte da equipe do Brevont; supervisiona todas as salas de chat da plataforma</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>Admin: ajuda a gerenciar usuários e moderar o chat</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>Super admin: lidera a equipe de moderação desta sala de chat</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>Dono da sala: é dono desta sala de chat e a gerencia</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>Enviar um presente virtual para %1</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>Escreva uma mensagem...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>Inserir emoji ou figurinha</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>Enviar uma foto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>Selecione uma imagem</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>Adicionar %1 à sua lista de Zuls</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>Ligar para %1</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>Copiar mensagens</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>Ver o perfil e as fotos de %1</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>Enviar uma imagem</translation>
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
        <translation>Explore e descubra novas salas de chat divertidas</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>Ver/editar as informações da sua conta ou adicionar uma foto de perfil</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>Veja sua posição atual e os rankings do Brevont</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>Ganhe pontos e desbloqueie recompensas especiais no Brevont!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>Mostrar a sala em que estou</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>Alterar o status ou definir uma mensagem personalizada</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>Fazer upgrade da sua conta</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>Alterar suas configurações</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>Busque na sua lista de Zuls ou encontre novos Zuls e salas de chat</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>Ver/editar as informações da sua conta ou adicionar uma foto de perfil</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>Você não está em nenhuma sala</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>Encontre uma</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>Meu painel</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>Sua mensagem deve estar em inglês e ter menos de %1 caracteres. Símbolos e caracteres especiais não são aceitos.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>Parece que algo deu errado do nosso lado ao enviar a denúncia.
Tente novamente em alguns instantes.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>Esta sala está no modo apresentação</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>Você precisa da permissão do(s) admin(s) desta sala de chat para ligar seu vídeo.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>Câmera restrita</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>Você não pode ligar sua câmera - um admin da sala restringiu seu acesso de vídeo.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>%1 saiu da chamada.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Nenhuma webcam detectada. Conecte sua webcam ou verifique se a webcam correta está selecionada nas configurações.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>Não foi possível iniciar seu vídeo. Conecte sua webcam ou verifique se a webcam correta está selecionada nas configurações.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>Console de admin: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>Atualizar página</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>Ordenar &amp; filtrar salas</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>ORDENAR SALAS POR</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>FILTRO</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>Relevância</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>Número de membros</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>Nível de conquista</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>Número de vídeos ao vivo</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>Ocultar salas vazias</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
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
        <translation>Mostrar todas as salas de chat</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>Mostrar apenas salas de chat públicas</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>Mostrar apenas salas de chat privadas</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ CRIAR SALA PÚBLICA</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ CRIAR SALA PRIVADA</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Dono</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>Em destaque</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Todas as salas</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Minhas salas</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>Buscar sala</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>Busque salas de chat por palavras-chave</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>Salas 18+ estão sendo exibidas.
Clique para ocultar todas as salas 18+</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>Salas 18+ estão ocultas.
Clique para mostrar as salas 18+</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>Copiar código de entrada rápida da sala</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>Nenhuma (silenciado)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>Todas as menções</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>Notificações da sala</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>Navegador de salas</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>Carregando salas</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>Todos os admins</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>Você não pode enviar mensagens agora - um admin da sala restringiu seu acesso ao chat</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modo apresentação</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>Todos os olhos no apresentador! O acesso ao microfone é controlado pelo admin, para que o apresentador não se distraia.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>Selecione uma câmera</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>Configurações de vídeo...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>Nenhum dispositivo de vídeo encontrado.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>Para usar uma câmera, conecte um dispositivo de vídeo.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>Selecione um alto-falante</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>Configurações de áudio...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>Nenhum dispositivo de áudio encontrado.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>Para ouvir o som, conecte um dispositivo de áudio.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGO</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>Você precisa seguir esta sala para ‘mencionar’ alguém</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>SEGUIR SALA</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>Notificar todos os seguidores da sala</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>Notificar todos os admins da sala</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>Notificar todos na sala</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper para %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>Você está invisível - modo somente visualização</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>Você não tem Zuls para convidar agora</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>As configurações de privacidade dos seus amigos podem impedir que eles sejam convidados para esta sala, ou eles já podem estar na sala com você. Você pode {adicionar um zul} para enviar um convite para esta sala, ou copiar o link acima para convidar seus amigos para o Brevont e eles entrarem na diversão!</translation>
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
        <translation>Clique e segure o botão para usar o microfone</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>Conectando ao serviço de áudio...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>Você não pode ligar seu microfone - um admin da sala restringiu seu acesso de voz</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>Esta sala exige uma senha</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>APRESENTADOR</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>DESCONECTADO</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>Selecione um apresentador</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>Não há ninguém para apresentar no momento</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>há %1 a</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>há %1 sem</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>há %1 d</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>há %1 h</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>há %1 min</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>agora mesmo</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>Selecione um vídeo</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>Não há vídeos para ver no momento</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>Sua câmera já está sendo compartilhada em %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>Seu vídeo está ligado.
Clique para desligar seu vídeo</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>Seu vídeo está desligado.
Clique para ligar seu vídeo</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>Silenciar por 1 hora</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>Silenciar por 2 horas</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>Silenciar por 24 horas</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>Silenciar até eu mudar</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>Notificações de menções</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>Por quanto tempo você quer silenciar as notificações de menções:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Silenciar notificações</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>Configurações do Brevont</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>Ops! Algo deu errado</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>Código inválido. Tente novamente.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>Código de entrada rápida copiado para a área de transferência</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>Há uma atualização do Brevont disponível. Reinicie o Brevont para atualizar.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>Este link não pode ser aberto daqui.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>Recolocar o vídeo na sala de chat</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>Meu vídeo</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>Desbloquear todos os vídeos</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>Ver todos os membros em vídeo</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>Ocultar área de vídeo</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>Mostrar área de vídeo</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>Carregando vídeo</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Fazer upgrade</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>Esta página carregou, mas com alguns erros; talvez você queira %1atualizar a página%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>Solte a imagem aqui</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>Para enviá-la para %1</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>Aguarde enquanto tentamos colocar você online de novo para continuar conversando.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ocultar app</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Sair do Brevont</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>Enviar um sussurro para:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>Não foi possível carregar %1: os textos continuam em inglês.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Bloquear este membro</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>Desbloquear este membro</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>Remover da lista de Zuls</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>Adicionar à lista de Zuls</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>Estamos com problemas do nosso lado ao tentar fazer seu login.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>A solicitação de login expirou</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>A solicitação de cadastro expirou</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>O código que você digitou expirou. Clique no botão de reenviar para receber um novo.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Denunciar %1</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>Preferências de comportamento do microfone</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>Pressionar para falar</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>Travar microfone (silenciar/ativar som)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>Ativado por voz</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>Preferências padrão para todas as salas</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>Selecione um microfone</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>Nenhum microfone encontrado.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>Para falar, conecte um microfone.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>Configurações do microfone...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>O modo ativado por voz é um recurso premium das salas de chat. O dono desta sala comprou este recurso.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>O modo ativado por voz é um recurso premium das salas de chat. O dono desta sala não comprou este recurso.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>Enviar um presente virtual para a sala ou para membros</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>Ver um membro na webcam</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>Você pode escolher um usuário por um menu de contexto</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>Redimensionar as janelas de vídeo</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>Você pode redimensionar o vídeo com os controles &quot;+&quot; e &quot;-&quot;</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>Arrastar e soltar</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>Arraste e solte os vídeos para mudar as posições. É só clicar no vídeo e arrastar</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>Ocultar área de vídeo</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>Oculte toda a área de vídeo clicando no botão de ocultar</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>Convide seus zuls online para se juntarem a você em %1. Escolha um ou mais zuls da lista abaixo.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>Convidar zuls para a sala</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>Apresentador</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>Você ignorou %1 e não verá os textos nem ouvirá o áudio dessa pessoa</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>Clique para ver a webcam</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>Você está vendo o vídeo de %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>%1 foi restringido por um dos admins da sala de chat</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>Restringir</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>Remover restrição</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Falando</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>Na câmera</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>Lista dos membros que estão transmitindo a webcam nesta sala de chat</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>No chat</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>Lista dos membros nesta sala de chat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>Remover todas as restrições</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>Restringir todos que estão falando</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Excluir mensagem</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>Excluir TODAS as mensagens
deste usuário</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>Denunciar mensagem</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>Definir como apresentador</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>Remover da fila do microfone</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Mover para o topo</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Mover para o final</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>Remover restrições</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>Spam (texto)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>Assédio a membros da sala</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>Vídeo/texto adulto em sala que não é 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>Chato ou grosseiro</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>Ver próximo vídeo</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>Ver outro vídeo</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>Silenciar meu microfone</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>Reativar meu microfone</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>Enviar sussurro</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>Comprar uma assinatura de presente</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>Copiar seleção</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensagem</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>Ignorar membro</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>Parar de ignorar membro</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>Configurações de aparência</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>Mostrar vídeos tutoriais</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>Denunciar sala</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>Aguarde. O admin vai aprovar sua solicitação em breve</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>Um admin precisa aprovar sua solicitação para usar o microfone</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>Há 1 membro 
 na fila do microfone</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>Há %1 membros 
 na fila do microfone</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>Você é o próximo 
 na fila do microfone</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>Há 1 membro na sua frente na fila</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>Há %1 pessoas na sua frente na fila</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>Você é o nº %1 
 na fila do microfone</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>Cancelar solicitação</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>Pedir o microfone para falar</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>Sair da fila</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>Entrar na fila para falar</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>Falando agora</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>Quer dizer alguma coisa?</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>Entre na fila para falar</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>Clique no microfone para falar</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>O áudio agora fica silenciado por padrão</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>Ative o som do áudio para ouvir.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>Você pode mudar o padrão nas %1configurações%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>O apresentador foi desconectado</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>Selecionar outro apresentador</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>Esta sala está trancada</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>Pode haver conteúdo ou linguagem adulta nesta sala</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>Você foi mencionado desde a última vez que entrou nesta sala</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>O dono desta sala de chat fez upgrade para uma sala %1.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>%1 membros seguem esta sala</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>%1 vídeos ao vivo nesta sala</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>%1 membros conversando nesta sala</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>Esta sala tem conversa ativa</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>Esta sala pode estar inativa</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>Esta sala pode estar fechada</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>Houve %1 mensagens desde a última vez que você entrou nesta sala</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Ativa %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>Clique para ver a página de informações da sala de chat</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>Convide um membro do Brevont ou compartilhe esta sala com amigos</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>Encerrar chamada</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>Seu microfone está silenciado.
Clique para reativar</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>Seu microfone está ligado.
Clique para silenciar seu microfone</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>%1 membros conversando nesta sala</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>%1 criou esta sala de chat e é o dono dela</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>O áudio está silenciado.
Clique para reativar</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>O áudio está ligado.
Clique para silenciar o áudio</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>Enviar um presente virtual aos membros</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>Configurar a verificação em duas etapas</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>DIGITE SEU NÚMERO DE TELEFONE</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>Verificação em duas etapas ativada!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>Verificação em duas etapas desativada!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>Verificação em duas etapas atualizada!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>Seu microfone está silenciado</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>Este usuário silenciou o microfone</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>Seu vídeo</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configurações de vídeo</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>Esta mensagem será excluída permanentemente deste chat</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>Esta mensagem será excluída permanentemente deste chat para você e seu zul</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>Excluir mensagem?</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>Denunciar conteúdo?</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>Esta mensagem será marcada como imprópria.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Denunciar</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>Ignorar %1?</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>Ignorar este usuário vai:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>Ocultar as mensagens dessa pessoa em salas públicas</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>Silenciar o microfone dessa pessoa</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>Essa pessoa não será notificada.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>Excluir TODAS as mensagens de %1?</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>Isso vai remover todas as mensagens de %1 nesta sala. Esta ação não pode ser desfeita. Deseja continuar?</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Sim, excluir</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>Limpar fila do microfone</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>Tem certeza de que quer limpar a fila do microfone?</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>Você só pode editar uma mensagem por vez</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>Você perderá as alterações não salvas da sua mensagem</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuar editando</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>Limpar histórico do chat?</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>Não é possível desfazer</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>Aviso de conteúdo adulto</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>Salas classificadas como 18+ podem mostrar conteúdo destinado apenas a adultos. Mostrar mesmo assim?</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>Seguir esta sala de chat?</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>Siga esta sala de chat para alterar as configurações de notificação.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>Estamos com problemas do nosso lado ao definir o nível de notificação da sala.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>Você está saindo do Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>Confirme que você confia neste site antes de continuar.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Ir para o site</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>Link inseguro detectado</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>Este URL foi marcado como potencialmente inseguro.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>Desativar a verificação em duas etapas vai remover a segurança extra da sua conta.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>Contatos bloqueados não poderão mais ligar para você.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>Cancelar sussurro</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>%1 ficou offline.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>A chamada com %1 caiu.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>A chamada caiu.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>Expulsar usuário</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>Ver perfil</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>Restringir usuário</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>Membros transmitindo ao vivo nesta sala</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>Configurações de vídeo</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>Parar seu vídeo</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>Remover restrição</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>Destacar este vídeo</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>Aumentar este vídeo</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>Diminuir este vídeo</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>Fechar este vídeo</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>Clique para compartilhar sua webcam com a sala</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>Veja nossas salas de chat mais populares e interessantes</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>Navegue por todas as salas de chat por categoria</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>Veja as salas de chat que você administra e segue</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir a página de download</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu da janela</translation>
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
        <translation>Sair da sala</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Iniciar pesquisa</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>Mostrar menu do microfone</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>Ligar/desligar webcam</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>Mostrar menu da webcam</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>Ligar/desligar alto-falante</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>Mostrar menu do alto-falante</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>Escolher a cor do meu texto</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>Câmeras não exibidas (sem espaço na tela): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>Suas mensagens do chat de texto agora estão destacadas para %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% enviou para a sala &lt;br&gt;o presente %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>%%user_from%% enviou para %%user_to%% &lt;br&gt;o presente %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>%%user_from%% enviou para %%user_to%% &lt;br&gt;um presente!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>O que é isso?</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>Você pode agradecer enviando um presente virtual para %%user_from%%.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>Enviar presente</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>Enviar um presente para um membro</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>Enviar um presente para a sala ou um membro</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>Seu saldo de créditos:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>Enviar um presente para a sala</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>Ajude esta sala a ser notada!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>Cada presente deixa esta sala mais perto de um novo nível de conquista.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>Escolha um presente para:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>Enviar para a sala</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar todos</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>Uma chamada foi iniciada nesta conversa, mas não foi atendida.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>Uma chamada foi iniciada nesta conversa e atendida.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>VOCÊ RECEBEU UM CONVITE PARA ENTRAR EM UMA SALA PRIVADA.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>VOCÊ RECEBEU UM CONVITE PARA ENTRAR EM UMA SALA.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>VOCÊ BLOQUEOU ESTE USUÁRIO.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>ESSA PESSOA NÃO PODERÁ ENVIAR MENSAGENS PARA VOCÊ E VOCÊ NÃO PODERÁ ENVIAR MENSAGENS PARA ELA.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>CLIQUE PARA DESBLOQUEAR</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>Enviou uma mensagem para você</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>Bloquear membro</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>Quer ver menos mensagens?</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>Altere suas configurações de privacidade {aqui}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>Novidades, ofertas especiais e anúncios do Brevont</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>Imagem recebida</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>Figurinha recebida</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>Este é o início da sua conversa com %1. As mensagens são privadas entre vocês dois. Que tal começar essa amizade enviando um presente virtual para %1?</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>Encaixar conversa</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>Desencaixar conversa</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Bloquear %1</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>Desbloquear %1</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>Silenciar notificações desta conversa</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>Reativar notificações desta conversa</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>Quer limpar o histórico do chat?</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>Isso vai limpar seu histórico. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>Limpar histórico do chat</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>Limpar também para %1</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>Uma chamada foi iniciada nesta conversa e atendida. Ela durou %1.</translation>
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
        <translation>Conta privada</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>%1 só aceita mensagens de membros da própria lista de Zuls.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>Mostre a %1 que você quer conversar enviando um presente virtual.</translation>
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
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>Arquivos de configuração (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>Conteúdo sexual</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>Conteúdo que inclui atividade sexual explícita, nudez ou outros tipos de atividade sexual.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>Conteúdo violento ou repulsivo</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>Conteúdo violento, explícito ou chocante para quem assiste.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>Conteúdo de ódio ou abusivo</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>Conteúdo que promove ódio contra grupos protegidos, abusa de pessoas vulneráveis ou pratica cyberbullying.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>Atos nocivos ou perigosos</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>Conteúdo que inclui atos que podem causar danos físicos.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>Abuso infantil</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>Conteúdo que inclui comunicações predatórias ou abusivas dirigidas a menores.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>Promove o terrorismo</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>Conteúdo destinado a recrutar para ataques terroristas ou a promover de outra forma atos de terrorismo.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>Spam ou enganoso</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>Conteúdo publicado em massa ou enganoso por natureza.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>Viola meus direitos</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>Direitos autorais, privacidade ou outras reclamações legais.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>Qualquer coisa que não esteja coberta acima.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>Denunciar a sala %1</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>Denunciar %1</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>Por que você está denunciando esta sala?</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>Por que você está denunciando este membro?</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>Vamos fazer algumas perguntas para nos ajudar a investigar sua denúncia de forma rápida e precisa.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>%1Esta captura de tela%2 será enviada com sua denúncia como prova.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>Esta captura de tela será enviada com sua denúncia como prova.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>Fechar captura de tela</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>Conte mais</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>Você pode dar mais detalhes sobre como este usuário violou nossos %1termos de serviço%2?</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>Você pode dar mais detalhes sobre como esta sala violou nossos %1termos de serviço%2?</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>Digite aqui...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>Analisaremos sua reclamação o mais rápido possível e, se encontrarmos uma violação dos nossos %1Termos de Serviço (TOS)%2, tomaremos as medidas adequadas.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>Como valorizamos muito a privacidade dos nossos membros, o Brevont não entrará em contato com você sobre o resultado desta denúncia.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>Você já denunciou este usuário e nossa equipe está analisando a denúncia.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>Você já denunciou esta sala e nossa equipe está analisando a denúncia.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>Removidos: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>Não foi possível entrar na sala porque o link mudou.
Peça um novo link ao administrador da sala.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>Salas das quais sou dono</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>Visitadas recentemente</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>Você ainda não é dono de nenhuma sala.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>Você ainda não administra nenhuma sala.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>Você ainda não seguiu nenhuma sala.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>Você ainda não visitou nenhuma sala.</translation>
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
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>Criar uma sala privada</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>Nome da sala</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>Exigir senha</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>Só quem souber a senha poderá entrar na sua sala de chat.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>Criar sala</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Alterar foto</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>Escolher foto</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>Digite uma senha</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>Falha ao enviar a foto da sala</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>Falha ao criar a sala</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>Excluir esta sala</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>Falha ao excluir a sala privada</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>Nada para ver aqui!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>página de salas de chat</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>Não encontramos nenhuma sala de chat correspondente à sua busca...&lt;br&gt;Crie sua própria sala [%1] ou volte para a nossa &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>Escolha uma categoria do seu interesse para encontrar uma sala.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>Ocultar chat</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>Você está silenciado em %ROOMNAME%. Clique no ícone do microfone para reativar seu som.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>O admin silenciou você em %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Senha incorreta</translation>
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
        <translation>%1 usuário(s) na sala agora</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>Não mostrar novamente a prévia desta sala</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>Você já está transmitindo sua webcam em %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>Sala privada</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Talvez depois</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>Gerando link</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>Não foi possível carregar as informações da sala</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>Não foi possível definir o nome da sala</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>Senha inválida. As senhas devem ter de 5 a 12 caracteres e só podem conter letras e números.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>Não foi possível excluir a foto da sala</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>Não foi possível gerar um novo link da sala</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Gerar novo</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>Gerar novo link da sala</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>Convidar amigos para esta sala</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>Copie o link abaixo e cole em chats, e-mails ou navegadores.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>Use o %share_icon% no canto superior direito para acessar este link a qualquer momento.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>Chat visível.
Clique para ocultar o chat da sala.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>O chat está oculto. Você tem novas mensagens.
Clique para mostrar o chat da sala.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>O chat está oculto.
Clique para mostrar o chat da sala.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>Mostrar 18+</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>Não é possível desfazer a exclusão de uma sala.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>Sim, excluir</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>Limpar histórico?</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>Não será possível desfazer isso.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>Não é possível desfazer a exclusão de fotos.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>Se você gerar um novo link para a sala, as pessoas não poderão mais entrar usando o link antigo.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>Você tem alterações não salvas</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>Quer salvá-las ou descartá-las?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>Entrar com vídeo</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>Silenciar meu microfone</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>Janela única</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>Várias janelas</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>REGISTRO DO CHAT</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>TAMANHO DA FONTE DO CHAT</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>ESPAÇO ENTRE GRUPOS DE MENSAGENS</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>LAYOUT DA LISTA DE ZULS</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>LAYOUT DA JANELA</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>PERSONALIZAÇÃO DO TEXTO DO CHAT</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>Você não bloqueou nenhum membro</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>Mensagens</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>Sala de chat</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>Vídeo &amp; áudio</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>Som &amp; notificações</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Para saber o que você vai desenhar,
você precisa começar a desenhar.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>O medo do desconhecido
é o maior
de todos os medos</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>Último status usado</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GERAL</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>STATUS PADRÃO</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>DEFINIR IDIOMA</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>Mudar meu status para ausente após 10 min de inatividade</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>Entrar automaticamente</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>AO ENTRAR, MOSTRAR:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>ATALHO DO MICROFONE</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>Iniciar o Brevont quando eu fizer login</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>Pressione Ctrl ou uma letra</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>MENSAGENS</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>Abrir a conversa em uma nova janela quando eu clicar duas vezes nela na minha lista de Zuls</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>DESFOCAR IMAGENS RECEBIDAS</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>Não Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>Quem pode me enviar mensagens</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>Quem pode me convidar</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>Quem pode me enviar arquivos</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>Quem pode me ligar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Somente Zuls</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>Qualquer pessoa</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACIDADE</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>NÍVEL DE PRIVACIDADE</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>Avisar meus Zuls quando eu ligar meu vídeo em salas públicas (exceto salas 18+)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>MEMBROS BLOQUEADOS</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>Ficar online</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>Me enviar uma mensagem</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>Me enviar um arquivo</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>Usar uma das minhas palavras destacadas</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>Tocar sons de mensagens</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>Tocar som quando eu receber uma mensagem</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>Tocar som quando um zul ficar online</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>Tocar som quando um zul ficar offline</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>Tocar som quando uma das minhas palavras destacadas for usada</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>Parar todos os sons quando eu estiver em uma sala de chat</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>Silenciar notificações de menções</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>SOM &amp; NOTIFICAÇÕES</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>MOSTRAR UMA JANELA DE NOTIFICAÇÃO QUANDO ALGUÉM</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SOM</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>NOTIFICAÇÕES</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>APARÊNCIA</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>Ocultar avatares</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>Usar configurações padrão</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>Cor do meu texto</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>Mostrar mensagens recebidas em preto</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>SALA DE CHAT</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>TAMANHO DA JANELA DE VÍDEO DESTACADA</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>Iniciar meu vídeo automaticamente quando eu entrar em salas de chat</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>Mostrar vídeos automaticamente quando eu entrar em uma sala de chat</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>Avisar se eu estiver falando com o microfone silenciado</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>Áudio da sala silenciado por padrão</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>Ver Zuls automaticamente quando possível</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>NÚMERO DE VÍDEOS PARA MOSTRAR AO ENTRAR EM UMA SALA</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>FILTRO DO FEED</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>Alguém vê minha webcam</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>Alguém liga a webcam</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>Alguém entra na sala de chat</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>Alguém sai da sala de chat</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>Alguém segue a sala</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>PALAVRAS DESTACADAS</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>As palavras que você digitar abaixo serão destacadas no texto da sala de chat. Separe as palavras com vírgulas; maiúsculas e minúsculas não fazem diferença.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>Digite as palavras aqui...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>Você ainda não segue nenhum membro</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>NOTIFICAÇÕES AO VIVO</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>Avisar quando meus Zuls estiverem AO VIVO</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>NOTIFICAÇÕES AO VIVO DOS ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>DESMARCAR TODOS OS ZULS</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>SELECIONAR TODOS OS ZULS</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>VERIFICAÇÃO EM DUAS ETAPAS</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>Se você entrar de um dispositivo, serviço ou aplicativo não reconhecido, pediremos seu código de verificação para manter sua conta segura.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>Configurar a verificação em duas etapas</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>A VERIFICAÇÃO EM DUAS ETAPAS ESTÁ ATIVADA</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>Um código de verificação será enviado para seu telefone quando você entrar</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>Alterar número de telefone</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>Número de telefone: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>VÍDEO &amp; ÁUDIO</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>CÂMERA</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>PRÉVIA</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>Mostrar o nível de conquista dos membros sobre os vídeos</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>Mostrar presentes recentes sobre os vídeos</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>MICROFONE</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>Otimizar para música</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>ALTO-FALANTE</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>SALAS PRIVADAS</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>AO ENTRAR EM UMA SALA PRIVADA</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>Sempre mostrar a prévia do vídeo antes de entrar em uma sala</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Azul royal</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>Roxo profundo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Verde floresta</translation>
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
        <translation>Verde-limão</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>Verde vivo</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>Vermelho carmesim</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>Rosa framboesa</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>Laranja queimado</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Coral</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>Amarelo dourado</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>Ameixa escuro</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>Malva</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>Taupe</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Bege</translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation>Preto (padrão)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>Cor desconhecida</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>Desativado enquanto um arquivo de configuração local estiver em uso</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>%1 convidou você para uma sala.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>%1 mencionou você em %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>%1 acabou de ser digitado em %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>Entrar na sala</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>%1 enviou o presente %2 para você!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>está online agora</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 está AO VIVO</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Em %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>Uma sala que você segue está aberta</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>O Brevont não iniciará até que o arquivo seja reparado, reposto ou deixe de ter esse nome.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>Seu arquivo de configurações estava danificado. O Brevont criou um novo com as configurações que conseguiu ler; o arquivo danificado foi mantido como %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>Abrir minha sala</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>Editar minha sala</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>Ocultar o Brevont</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>Mostrar o Brevont</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>Mostrar console de admin</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>Informações da conta...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>Fazer upgrade da conta</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>Criar um novo apelido</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>Fechar conversa</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>Definir mensagem personalizada</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>Editar perfil</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>Alterar status</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>Usar modo compacto</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>Adicionar um novo Zul</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>Bloquear este membro</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>Adicionar este membro como Zul</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>Excluir Zul</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>Gerenciar Zuls bloqueados</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>Enviar um presente virtual</translation>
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
        <translation>Em destaque</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>Todas as salas</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>Minhas salas</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>Criar sala de chat privada</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>Descobrir</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>Restringir todos os membros</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Meu Brevont</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>Ir para o site de suporte</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Relatar um bug</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>Sobre o Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>Minha conta</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>Sair do Brevont</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>Selo %1</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>Sala de chat com webcam obrigatória</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>O dono desta sala de chat exige que todos liguem a webcam…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>Ligar webcam</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>Sair da sala</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>Desligar sua webcam fará você sair desta sala de chat.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>Tem certeza de que quer desligar sua webcam e sair?</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>Manter webcam ligada</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>Sim, sair</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
</TS>
