<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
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
    <name>WhisperLabel</name>
    <message>
        <source>Cancel whisper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::settings::AppearancePagePrivate</name>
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
</context>
<context>
    <name>ui::settings::TwoStepVerificationSettingsPrivate</name>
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
</context>
<context>
    <name>ui::settings::VideoAndAudioPagePrivate</name>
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
        <source>Join with video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::zez</name>
    <message>
        <source>InstantMessage</source>
        <comment>Do you want to clear chat history?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InstantMessage</source>
        <comment>This will clear your history. This cannot be undone.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InstantMessage</source>
        <comment>Clear Chat History</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InstantMessage</source>
        <comment>Also clear for %1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Show 18+</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Are you sure?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Deleting a room cannot be undone.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Yes, Delete</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Clear history?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>You won’t be able to undo this.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Clear All</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Deleting pictures cannot be undone.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>If you generate a new room link, people will no longer be able to join using the old link.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Confirm</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>You have unsaved changes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Would you like to save or discard them?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomsBrowser</source>
        <comment>Save Changes</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>Block</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>This will unblock %1 and they will now be able to contact you.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>Are you sure you want to unblock %1?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>Unblock Confirmation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>Unblock</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>Are you sure you want to remove %1?</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>Remove Zul Confirmation</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ContactList</source>
        <comment>Remove</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
