<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super-Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No users found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevont Rewards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message must be in English and less than %1 characters. Symbols &amp; special characters are not accepted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Featured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View next video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is now online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Featured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Admin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
