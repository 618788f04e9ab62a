<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>The licence notices are missing from this build.</source>
        <translation>إشعارات الترخيص غير موجودة في هذا الإصدار.</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>حول Brevont</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>تاريخ البناء %1</translation>
    </message>
    <message>
        <source>Licences of bundled assets</source>
        <translation>تراخيص الملفات المرفقة</translation>
    </message>
</context>
<context>
    <name>AddZul</name>
    <message>
        <source>Enter your zul&apos;s nickname here</source>
        <translation>أدخل الاسم المستعار لصديقك Zul هنا</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>نتيجة البحث</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>إضافة Zul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>Enter your zul&apos;s nickname in the field above to start searching.</source>
        <translation>أدخل الاسم المستعار لصديقك Zul في الحقل أعلاه لبدء البحث.</translation>
    </message>
</context>
<context>
    <name>AdminConsole</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Room Mode</source>
        <translation>وضع الغرفة</translation>
    </message>
    <message>
        <source>Bans &amp; Bounces</source>
        <translation>الحظر والطرد</translation>
    </message>
    <message>
        <source>Admins</source>
        <translation>المشرفون</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Failed to clear chat history</source>
        <translation>تعذّر مسح سجل الدردشة</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>مسح قائمة انتظار الميكروفون</translation>
    </message>
    <message>
        <source>Upgrade your room to unlock more admin features, more members and a room of your own design.</source>
        <translation>قم بترقية غرفتك لفتح المزيد من ميزات الإشراف والمزيد من الأعضاء وغرفة بتصميمك الخاص.</translation>
    </message>
    <message>
        <source>Upgrade Now</source>
        <translation>الترقية الآن</translation>
    </message>
    <message>
        <source>In presentation mode one presenter holds the microphone and the main video; the members watch and chat.</source>
        <translation>في وضع العرض التقديمي، يتولى مقدّم واحد الميكروفون والفيديو الرئيسي؛ ويشاهد الأعضاء ويدردشون.</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>وضع العرض التقديمي</translation>
    </message>
    <message>
        <source>Super-Admin</source>
        <translation>مشرف أعلى</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>مشرف</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Get help running your chat room by asking trusted friends to become room admin!</source>
        <translation>احصل على مساعدة في إدارة غرفة الدردشة الخاصة بك بدعوة أصدقاء موثوقين ليصبحوا مشرفين على الغرفة!</translation>
    </message>
    <message>
        <source>Nickname not found, please check spelling and try again</source>
        <translation>لم يتم العثور على الاسم المستعار، يُرجى التحقق من الإملاء والمحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Type Nickname Here</source>
        <translation>اكتب الاسم المستعار هنا</translation>
    </message>
    <message>
        <source>Make Admin</source>
        <translation>تعيين كمشرف</translation>
    </message>
    <message>
        <source>Allow Super-Admins to manage admins</source>
        <translation>السماح للمشرفين الأعلى بإدارة المشرفين</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>الاسم المستعار</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Ban</source>
        <translation>حظر</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Clear all Recents</source>
        <translation>مسح كل العناصر الأخيرة</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bounces?
 (this can’t be undone)</source>
        <translation>هل أنت متأكد من أنك تريد
 مسح جميع حالات الطرد؟
 (لا يمكن التراجع عن ذلك)</translation>
    </message>
    <message>
        <source>Clear all Bounces</source>
        <translation>مسح جميع حالات الطرد</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Bounced</source>
        <translation>المطرودون</translation>
    </message>
    <message>
        <source>Search Users</source>
        <translation>البحث عن مستخدمين</translation>
    </message>
    <message>
        <source>Are you sure you want to
 clear ALL bans?
 (this can’t be undone)</source>
        <translation>هل أنت متأكد من أنك تريد
 مسح جميع حالات الحظر؟
 (لا يمكن التراجع عن ذلك)</translation>
    </message>
    <message>
        <source>Clear all Bans</source>
        <translation>مسح جميع حالات الحظر</translation>
    </message>
    <message>
        <source>Banned</source>
        <translation>المحظورون</translation>
    </message>
    <message>
        <source>Find Banned User</source>
        <translation>البحث عن مستخدم محظور</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear chat history</source>
        <translation>مسح سجل الدردشة</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>لم يتم العثور على مستخدمين</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>جارٍ البحث...</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Search YouTube</source>
        <translation>البحث في YouTube</translation>
    </message>
    <message>
        <source>Recent searches</source>
        <translation>عمليات البحث الأخيرة</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>قيد التشغيل الآن</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Most Popular Today</source>
        <translation>الأكثر شعبية اليوم</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>تم تشغيلها مؤخرًا</translation>
    </message>
    <message>
        <source>Video Selection</source>
        <translation>اختيار الفيديو</translation>
    </message>
    <message>
        <source>YouTube Mode</source>
        <translation>وضع YouTube</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>نتيجة البحث</translation>
    </message>
</context>
<context>
    <name>Authentication</name>
    <message>
        <source>Logging in</source>
        <translation>جارٍ تسجيل الدخول</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>إعادة المحاولة الآن</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Clear User List</source>
        <translation>مسح قائمة المستخدمين</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>الاسم المستعار</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>تذكرني</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Incorrect answer. Please try again.</source>
        <translation>إجابة غير صحيحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>To confirm this is your account, please answer the question below:</source>
        <translation>لتأكيد أن هذا حسابك، يُرجى الإجابة عن السؤال أدناه:</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Oops, we didn&apos;t recognise those login details.
Please review them and try again.</source>
        <translation>عذرًا، لم نتعرّف على بيانات تسجيل الدخول هذه.
يُرجى مراجعتها والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Brevont is currently offline
for maintenance.</source>
        <translation>Brevont غير متصل حاليًا
بسبب أعمال الصيانة.</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as Brevont is back online.</source>
        <translation>أبقِ هذه النافذة مفتوحة أو مصغّرة وسيتم تسجيل دخولك تلقائيًا
بمجرد عودة Brevont إلى العمل.</translation>
    </message>
    <message>
        <source>We&apos;re having trouble reaching Brevont</source>
        <translation>نواجه مشكلة في الوصول إلى Brevont</translation>
    </message>
    <message>
        <source>Keep this window open or minimized and you will be auto
logged on as soon as a connection can be made.</source>
        <translation>أبقِ هذه النافذة مفتوحة أو مصغّرة وسيتم تسجيل دخولك تلقائيًا
بمجرد التمكّن من الاتصال.</translation>
    </message>
    <message>
        <source>Ouch!
We were unable to auto log you in.
Please login manually with the Nickname and Password you choose when creating your account.</source>
        <translation>عذرًا!
لم نتمكن من تسجيل دخولك تلقائيًا.
يُرجى تسجيل الدخول يدويًا باستخدام الاسم المستعار وكلمة المرور اللذين اخترتهما عند إنشاء حسابك.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The system keyring is locked or not running: saved passwords cannot be read or remembered until it is available again.</source>
        <translation>سلسلة مفاتيح النظام مقفلة أو لا تعمل: لا يمكن قراءة كلمات المرور المحفوظة أو تذكّرها حتى تصبح متاحة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>AutoStartWebcamMessage</name>
    <message>
        <source>Smile!</source>
        <translation>ابتسم!</translation>
    </message>
    <message>
        <source>Members on webcam get many more messages and Virtual Gifts!</source>
        <translation>يحصل الأعضاء الذين يشغّلون كاميرا الويب على رسائل وهدايا افتراضية أكثر بكثير!</translation>
    </message>
    <message>
        <source>Your Webcam will automatically turn on when you join a chat room. Our members love to see a friendly face, it&apos;s more fun!</source>
        <translation>سيتم تشغيل كاميرا الويب تلقائيًا عند انضمامك إلى غرفة دردشة. يحب أعضاؤنا رؤية وجه ودود، فذلك أكثر متعة!</translation>
    </message>
    <message>
        <source>Auto start my Webcam</source>
        <translation>تشغيل كاميرا الويب تلقائيًا</translation>
    </message>
</context>
<context>
    <name>BannedMessage</name>
    <message>
        <source>Close Room</source>
        <translation>إغلاق الغرفة</translation>
    </message>
    <message>
        <source>You have been banned from %1 by %2.</source>
        <translation>لقد حظرك %2 من %1.</translation>
    </message>
    <message>
        <source>You have been banned from %1.</source>
        <translation>لقد تم حظرك من %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again unless your ban is removed.</source>
        <translation>لن تتمكن من الانضمام إلى هذه الغرفة مرة أخرى ما لم يتم رفع الحظر عنك.</translation>
    </message>
    <message>
        <source>You may want to reach out to the room owner and request the ban be removed.</source>
        <translation>يمكنك التواصل مع مالك الغرفة وطلب رفع الحظر.</translation>
    </message>
</context>
<context>
    <name>BouncedMessage</name>
    <message>
        <source>You have been bounced from %1 by %2.</source>
        <translation>لقد طردك %2 من %1.</translation>
    </message>
    <message>
        <source>You have been bounced from %1.</source>
        <translation>لقد تم طردك من %1.</translation>
    </message>
    <message>
        <source>You will not be able to join this room again for 24 hours.</source>
        <translation>لن تتمكن من الانضمام إلى هذه الغرفة مرة أخرى لمدة ٢٤ ساعة.</translation>
    </message>
    <message>
        <source>Each chat room tends to have its own set of {rules/etiquette} often listed in welcome message shown when you join the room.</source>
        <translation>لكل غرفة دردشة عادةً {قواعدها/آدابها} الخاصة، وغالبًا ما تُذكر في رسالة الترحيب التي تظهر عند انضمامك إلى الغرفة.</translation>
    </message>
    <message>
        <source>Below we have compiled the most common Brevont room etiquette:</source>
        <translation>جمعنا أدناه أكثر آداب غرف Brevont شيوعًا:</translation>
    </message>
    <message>
        <source>Respect the room rating</source>
        <translation>احترم تصنيف الغرفة</translation>
    </message>
    <message>
        <source>Join the Mic Queue (if available) and wait to be called before speaking.</source>
        <translation>انضم إلى قائمة انتظار الميكروفون (إن وُجدت) وانتظر حتى يتم استدعاؤك قبل التحدث.</translation>
    </message>
    <message>
        <source>Don&apos;t harass other members.</source>
        <translation>لا تضايق الأعضاء الآخرين.</translation>
    </message>
    <message>
        <source>Typing in CAPS is considered as SHOUTING in chat text.</source>
        <translation>تُعدّ الكتابة بالأحرف الكبيرة (CAPS) صراخًا في نص الدردشة.</translation>
    </message>
    <message>
        <source>Room rating info</source>
        <translation>معلومات تصنيف الغرفة</translation>
    </message>
    <message>
        <source>Close Room</source>
        <translation>إغلاق الغرفة</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>%1d</source>
        <translation>%1 ي</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>No Zuls yet: add someone you know.</source>
        <translation>لا يوجد Zuls بعد: أضف شخصًا تعرفه.</translation>
    </message>
    <message>
        <source>Your recent IM&apos;s will show here</source>
        <translation>ستظهر محادثاتك الأخيرة هنا</translation>
    </message>
    <message>
        <source>Browse Chat Rooms</source>
        <translation>تصفّح غرف الدردشة</translation>
    </message>
    <message>
        <source>Click to find people to add</source>
        <translation>انقر للعثور على أشخاص لإضافتهم</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Leave Chat Room</source>
        <translation>مغادرة غرفة الدردشة</translation>
    </message>
    <message>
        <source>Follow Chat Room</source>
        <translation>متابعة غرفة الدردشة</translation>
    </message>
    <message>
        <source>Unfollow Chat Room</source>
        <translation>إلغاء متابعة غرفة الدردشة</translation>
    </message>
    <message>
        <source>View Chat Room&apos;s Details</source>
        <translation>عرض تفاصيل غرفة الدردشة</translation>
    </message>
    <message>
        <source>%1 chatters</source>
        <translation>%1 مشارك</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>الترتيب حسب</translation>
    </message>
    <message>
        <source>Or, invite a friend to Brevont using this link:</source>
        <translation>أو ادعُ صديقًا إلى Brevont باستخدام هذا الرابط:</translation>
    </message>
    <message>
        <source>Or, invite a friend to the room by sharing this link:</source>
        <translation>أو ادعُ صديقًا إلى الغرفة بمشاركة هذا الرابط:</translation>
    </message>
    <message>
        <source>NO RESULTS FOR</source>
        <translation>لا توجد نتائج لـ</translation>
    </message>
    <message>
        <source>No results found for</source>
        <translation>لم يتم العثور على نتائج لـ</translation>
    </message>
    <message>
        <source>BROWSE ALL</source>
        <translation>تصفّح الكل</translation>
    </message>
    <message>
        <source>Open IM</source>
        <translation>فتح المحادثة</translation>
    </message>
    <message>
        <source>All Zuls</source>
        <translation>جميع Zuls</translation>
    </message>
    <message>
        <source>Online Only</source>
        <translation>المتصلون فقط</translation>
    </message>
    <message>
        <source>Recently Online</source>
        <translation>متصلون مؤخرًا</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>أبجديًا</translation>
    </message>
    <message>
        <source>Unread Only</source>
        <translation>غير المقروءة فقط</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>آخر ٧ أيام</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>آخر ٣٠ يومًا</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Clear Recents</source>
        <translation>مسح العناصر الأخيرة</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>حظر</translation>
    </message>
    <message>
        <source>This will unblock %1 and they will now be able to contact you.</source>
        <translation>سيؤدي هذا إلى إلغاء حظر %1 وسيتمكن من التواصل معك.</translation>
    </message>
    <message>
        <source>Are you sure you want to unblock %1?</source>
        <translation>هل أنت متأكد من أنك تريد إلغاء حظر %1؟</translation>
    </message>
    <message>
        <source>Unblock Confirmation</source>
        <translation>تأكيد إلغاء الحظر</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>إلغاء الحظر</translation>
    </message>
    <message>
        <source>This will remove %1 from your Zul list and they may not be able to contact you depending on your privacy settings.</source>
        <translation>سيؤدي هذا إلى إزالة %1 من قائمة Zul الخاصة بك، وقد لا يتمكن من التواصل معك بحسب إعدادات الخصوصية لديك.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة %1؟</translation>
    </message>
    <message>
        <source>Remove Zul Confirmation</source>
        <translation>تأكيد إزالة Zul</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>%1 chatter</source>
        <translation>%1 مشارك</translation>
    </message>
</context>
<context>
    <name>EmojiCategory</name>
    <message>
        <source>Frequently Used</source>
        <translation>الأكثر استخدامًا</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>الوجوه والأشخاص</translation>
    </message>
    <message>
        <source>Nature &amp; Activity</source>
        <translation>الطبيعة والأنشطة</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>الرموز</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>السفر</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>الأشياء</translation>
    </message>
    <message>
        <source>Search emoji</source>
        <translation>البحث عن رمز تعبيري</translation>
    </message>
    <message>
        <source>Search stickers</source>
        <translation>البحث عن ملصقات</translation>
    </message>
    <message>
        <source>EMOJIS</source>
        <translation>الرموز التعبيرية</translation>
    </message>
    <message>
        <source>STICKERS</source>
        <translation>الملصقات</translation>
    </message>
    <message>
        <source>No stickers yet: get some in the store.</source>
        <translation>لا توجد ملصقات بعد: احصل على بعضها من المتجر.</translation>
    </message>
    <message>
        <source>Open sticker store</source>
        <translation>فتح متجر الملصقات</translation>
    </message>
</context>
<context>
    <name>GameInvite</name>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Video features locked</source>
        <translation>ميزات الفيديو مقفلة</translation>
    </message>
    <message>
        <source>Unlock all features by upgrading to a Premium subscription</source>
        <translation>افتح جميع الميزات بالترقية إلى اشتراك Premium</translation>
    </message>
    <message>
        <source>Your current subscription:</source>
        <translation>اشتراكك الحالي:</translation>
    </message>
    <message>
        <source>VIEW UNLIMITED VIDEOS</source>
        <translation>مشاهدة فيديوهات بلا حدود</translation>
    </message>
    <message>
        <source>RESIZE VIDEOS</source>
        <translation>تغيير حجم الفيديوهات</translation>
    </message>
    <message>
        <source>USE ANY LAYOUT</source>
        <translation>استخدام أي تخطيط</translation>
    </message>
    <message>
        <source>POP VIDEOS OUTSIDE OF THE GRID</source>
        <translation>إخراج الفيديوهات من الشبكة</translation>
    </message>
    <message>
        <source>Upgrade to unlock all features</source>
        <translation>قم بالترقية لفتح جميع الميزات</translation>
    </message>
    <message>
        <source>This user has achieved %1 - they are one of Brevont’s top supporters!</source>
        <translation>وصل هذا المستخدم إلى %1، وهو من أكبر داعمي Brevont!</translation>
    </message>
</context>
<context>
    <name>General</name>
    <message>
        <source>Find Rooms by Category</source>
        <translation>البحث عن الغرف حسب الفئة</translation>
    </message>
    <message>
        <source>Explore chat rooms by topics and interests to discover your community.</source>
        <translation>استكشف غرف الدردشة حسب المواضيع والاهتمامات لتكتشف مجتمعك.</translation>
    </message>
    <message>
        <source>Search by keyword</source>
        <translation>البحث بكلمة مفتاحية</translation>
    </message>
    <message>
        <source>Find rooms based on a keyword such as: Politics, Music, or Friends.</source>
        <translation>اعثر على الغرف باستخدام كلمة مفتاحية مثل: السياسة أو الموسيقى أو الأصدقاء.</translation>
    </message>
    <message>
        <source>Home Area</source>
        <translation>المنطقة الرئيسية</translation>
    </message>
    <message>
        <source>The Home area contains your Virtual Gift status and all of your account info. It also allows you edit your profile and add pictures.</source>
        <translation>تحتوي المنطقة الرئيسية على حالة هداياك الافتراضية وجميع معلومات حسابك. كما تتيح لك تعديل ملفك الشخصي وإضافة الصور.</translation>
    </message>
    <message>
        <source>Active Chat Rooms</source>
        <translation>غرف الدردشة النشطة</translation>
    </message>
    <message>
        <source>When in one or more chat rooms, you can navigate back to them easily in this area.</source>
        <translation>عندما تكون في غرفة دردشة واحدة أو أكثر، يمكنك العودة إليها بسهولة من هذه المنطقة.</translation>
    </message>
    <message>
        <source>Now Talking</source>
        <translation>يتحدث الآن</translation>
    </message>
    <message>
        <source>The member currently talking on the microphone or playing music is shown here.</source>
        <translation>يظهر هنا العضو الذي يتحدث حاليًا عبر الميكروفون أو يشغّل الموسيقى.</translation>
    </message>
    <message>
        <source>Mute Audio</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Click this button to toggle the chat room audio on and off.</source>
        <translation>انقر على هذا الزر لتشغيل صوت غرفة الدردشة وإيقافه.</translation>
    </message>
    <message>
        <source>Start Video</source>
        <translation>بدء الفيديو</translation>
    </message>
    <message>
        <source>Click to toggle your video on and off in the chat room.</source>
        <translation>انقر لتشغيل الفيديو الخاص بك وإيقافه في غرفة الدردشة.</translation>
    </message>
    <message>
        <source>Follow Rooms</source>
        <translation>متابعة الغرف</translation>
    </message>
    <message>
        <source>Like this chat room? Follow this room for easy access later. See a list of all the rooms you follow in the &apos;My Rooms&apos; area.</source>
        <translation>هل أعجبتك غرفة الدردشة هذه؟ تابعها للوصول إليها بسهولة لاحقًا. اطّلع على قائمة بجميع الغرف التي تتابعها في قسم &apos;غرفي&apos;.</translation>
    </message>
    <message>
        <source>Chatters List</source>
        <translation>قائمة المتحدثين</translation>
    </message>
    <message>
        <source>This is a list of all members currently in this chat room. Click to view their video or to interact with them.</source>
        <translation>هذه قائمة بجميع الأعضاء الموجودين حاليًا في غرفة الدردشة هذه. انقر لعرض الفيديو الخاص بهم أو للتفاعل معهم.</translation>
    </message>
    <message>
        <source>Text Chat Area</source>
        <translation>منطقة الدردشة النصية</translation>
    </message>
    <message>
        <source>Here you can see the text, Virtual Gifts, and Stickers members are using to chat in this room.</source>
        <translation>هنا يمكنك رؤية النصوص والهدايا الافتراضية والملصقات التي يستخدمها الأعضاء للدردشة في هذه الغرفة.</translation>
    </message>
    <message>
        <source>Mic Queue</source>
        <translation>قائمة الانتظار</translation>
    </message>
    <message>
        <source>In most rooms, you’ll need to join the Mic Queue and wait for your turn. Tap to see who’s waiting.</source>
        <translation>في معظم الغرف، ستحتاج إلى الانضمام إلى قائمة انتظار الميكروفون وانتظار دورك. اضغط لترى من ينتظر.</translation>
    </message>
    <message>
        <source>Talk using your Microphone</source>
        <translation>تحدّث باستخدام الميكروفون</translation>
    </message>
    <message>
        <source>Click and hold this button to audio chat in this room. When in use, this button will be disabled.</source>
        <translation>انقر مع الاستمرار على هذا الزر للدردشة الصوتية في هذه الغرفة. أثناء الاستخدام، سيتم تعطيل هذا الزر.</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>خيارات إضافية</translation>
    </message>
    <message>
        <source>Find more app options here, including Zoom Text.</source>
        <translation>اعثر هنا على مزيد من خيارات التطبيق، بما في ذلك تكبير النص.</translation>
    </message>
    <message>
        <source>Exit Chat Room</source>
        <translation>الخروج من غرفة الدردشة</translation>
    </message>
    <message>
        <source>Move your mouse pointer over the room name here and click the X to exit the chat room.</source>
        <translation>حرّك مؤشر الماوس فوق اسم الغرفة هنا وانقر على X للخروج من غرفة الدردشة.</translation>
    </message>
    <message>
        <source>Drag and drop videos</source>
        <translation>سحب الفيديوهات وإفلاتها</translation>
    </message>
    <message>
        <source>Drag and drop videos to arrange them as you like.</source>
        <translation>اسحب الفيديوهات وأفلتها لترتيبها كما تحب.</translation>
    </message>
    <message>
        <source>Add Zul</source>
        <translation>إضافة Zul</translation>
    </message>
    <message>
        <source>Does this member seem pretty cool to chat with? Click the Add Zul button so you can see when they are online.</source>
        <translation>هل يبدو هذا العضو رائعًا للدردشة معه؟ انقر على زر إضافة Zul لتعرف متى يكون متصلًا.</translation>
    </message>
    <message>
        <source>Recent Messages</source>
        <translation>الرسائل الأخيرة</translation>
    </message>
    <message>
        <source>In the Recent area you will find all of your recent conversations. Click to remove someone or change the filter.</source>
        <translation>ستجد في قسم المحادثات الأخيرة جميع محادثاتك الأخيرة. انقر لإزالة شخص ما أو تغيير عامل التصفية.</translation>
    </message>
    <message>
        <source>View Profile</source>
        <translation>عرض الملف الشخصي</translation>
    </message>
    <message>
        <source>Check out this member&apos;s pictures and profile. Toggle between their profile and your conversation by clicking this image.</source>
        <translation>اطّلع على صور هذا العضو وملفه الشخصي. بدّل بين ملفه الشخصي ومحادثتكما بالنقر على هذه الصورة.</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>إرسال هدية افتراضية</translation>
    </message>
    <message>
        <source>Make a good impression on your Zul by sending them a fun Virtual Gift. These cute, sassy, or funny gifts are a great conversation starter.</source>
        <translation>اترك انطباعًا جيدًا لدى صديقك Zul بإرسال هدية افتراضية ممتعة إليه. هذه الهدايا اللطيفة أو الجريئة أو المضحكة طريقة رائعة لبدء المحادثة.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>بعيد</translation>
    </message>
    <message>
        <source>Do-Not-Disturb</source>
        <translation>عدم الإزعاج</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>غير مرئي</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Brevont</source>
        <translation>Brevont</translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <translation>إزالة الإعلانات</translation>
    </message>
    <message>
        <source>Already have an account? &lt;b&gt;Log In&lt;/b&gt;</source>
        <translation>لديك حساب بالفعل؟ &lt;b&gt;تسجيل الدخول&lt;/b&gt;</translation>
    </message>
    <message>
        <source>By continuing, you acknowledge that you are over the age of 18, and accept our %1Privacy Policy%2 and %3Terms of Service%4.</source>
        <translation>بالمتابعة، فإنك تقرّ بأن عمرك يزيد على ١٨ عامًا وتوافق على %1سياسة الخصوصية%2 و%3شروط الخدمة%4 الخاصة بنا.</translation>
    </message>
    <message>
        <source>Don’t have an account? &lt;b&gt;Sign Up&lt;/b&gt;</source>
        <translation>ليس لديك حساب؟ &lt;b&gt;التسجيل&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>المتابعة باستخدام Google</translation>
    </message>
    <message>
        <source>Continue with Facebook</source>
        <translation>المتابعة باستخدام Facebook</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>المتابعة باستخدام Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>This Google account is not registered</source>
        <translation>حساب Google هذا غير مسجّل</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Google account that has not yet been registered on Brevont.</source>
        <translation>يبدو أنك تحاول تسجيل الدخول باستخدام حساب Google لم يُسجَّل بعد في Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Google account below or log in using a different social account by going back.</source>
        <translation>تابع التسجيل باستخدام حساب Google هذا أدناه، أو ارجع وسجّل الدخول باستخدام حساب تواصل اجتماعي آخر.</translation>
    </message>
    <message>
        <source>This Facebook account is not registered</source>
        <translation>حساب Facebook هذا غير مسجّل</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a Facebook account that has not yet been registered on Brevont.</source>
        <translation>يبدو أنك تحاول تسجيل الدخول باستخدام حساب Facebook لم يُسجَّل بعد في Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Facebook account below or log in using a different social account by going back.</source>
        <translation>تابع التسجيل باستخدام حساب Facebook هذا أدناه، أو ارجع وسجّل الدخول باستخدام حساب تواصل اجتماعي آخر.</translation>
    </message>
    <message>
        <source>This Apple account is not registered</source>
        <translation>حساب Apple هذا غير مسجّل</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an Apple account that has not yet been registered on Brevont.</source>
        <translation>يبدو أنك تحاول تسجيل الدخول باستخدام حساب Apple لم يُسجَّل بعد في Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this Apple account below or log in using a different social account by going back.</source>
        <translation>تابع التسجيل باستخدام حساب Apple هذا أدناه، أو ارجع وسجّل الدخول باستخدام حساب تواصل اجتماعي آخر.</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>رقم الهاتف هذا غير مسجّل</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using a phone number (%1) that has not yet been registered on Brevont.</source>
        <translation>يبدو أنك تحاول تسجيل الدخول باستخدام رقم هاتف (%1) لم يُسجَّل بعد في Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this phone number below or log in using a different social account by going back.</source>
        <translation>تابع التسجيل باستخدام رقم الهاتف هذا أدناه، أو ارجع وسجّل الدخول باستخدام حساب تواصل اجتماعي آخر.</translation>
    </message>
    <message>
        <source>This email is not registered</source>
        <translation>هذا البريد الإلكتروني غير مسجّل</translation>
    </message>
    <message>
        <source>Looks like you’re trying to log in using an email (%1) that has not yet been registered on Brevont.</source>
        <translation>يبدو أنك تحاول تسجيل الدخول باستخدام بريد إلكتروني (%1) لم يُسجَّل بعد في Brevont.</translation>
    </message>
    <message>
        <source>Continue signing up with this email below or log in using a different social account by going back.</source>
        <translation>تابع التسجيل باستخدام هذا البريد الإلكتروني أدناه، أو ارجع وسجّل الدخول باستخدام حساب تواصل اجتماعي آخر.</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Continue sign up</source>
        <translation>متابعة التسجيل</translation>
    </message>
    <message>
        <source>Take me back</source>
        <translation>العودة</translation>
    </message>
    <message>
        <source>Cleaning off the cobwebs...</source>
        <translation>جارٍ إزالة خيوط العنكبوت...</translation>
    </message>
    <message>
        <source>The bits are flowing slowly today...</source>
        <translation>البيانات تتدفق ببطء اليوم...</translation>
    </message>
    <message>
        <source>Making sure all the i&apos;s have dots...</source>
        <translation>نتأكد من وضع النقاط على الحروف...</translation>
    </message>
    <message>
        <source>Adjusting flux capacitor...</source>
        <translation>جارٍ ضبط مكثّف التدفق...</translation>
    </message>
    <message>
        <source>I swear it&apos;s almost done...</source>
        <translation>أقسم إنه أوشك على الانتهاء...</translation>
    </message>
    <message>
        <source>Spinning the hamster…</source>
        <translation>جارٍ تشغيل عجلة الهامستر…</translation>
    </message>
    <message>
        <source>I didn&apos;t know paint dried so quickly...</source>
        <translation>لم أكن أعلم أن الطلاء يجفّ بهذه السرعة...</translation>
    </message>
    <message>
        <source>Listening for the sound of one hand clapping...</source>
        <translation>نصغي إلى صوت تصفيق يد واحدة...</translation>
    </message>
    <message>
        <source>Doing the heavy lifting...</source>
        <translation>نقوم بالعمل الشاق...</translation>
    </message>
    <message>
        <source>Feeding unicorns...</source>
        <translation>جارٍ إطعام أحاديات القرن...</translation>
    </message>
    <message>
        <source>Running with scissors...</source>
        <translation>نركض ونحن نحمل المقص...</translation>
    </message>
    <message>
        <source>How about this weather, eh...</source>
        <translation>ما رأيك في هذا الطقس...</translation>
    </message>
    <message>
        <source>Feel free to spin in your chair...</source>
        <translation>لا تتردد في الدوران بكرسيك...</translation>
    </message>
    <message>
        <source>Please wait... Consulting the manual...</source>
        <translation>يُرجى الانتظار... نراجع دليل الاستخدام...</translation>
    </message>
    <message>
        <source>Twiddling thumbs...</source>
        <translation>نعدّ الدقائق...</translation>
    </message>
    <message>
        <source>Granting wishes...</source>
        <translation>جارٍ تحقيق الأمنيات...</translation>
    </message>
    <message>
        <source>Spinning the wheel of fortune...</source>
        <translation>جارٍ تدوير عجلة الحظ...</translation>
    </message>
    <message>
        <source>Counting backwards from Infinity...</source>
        <translation>نعدّ تنازليًا من اللانهاية...</translation>
    </message>
    <message>
        <source>My other loading screen is much faster...</source>
        <translation>شاشة التحميل الأخرى لديّ أسرع بكثير...</translation>
    </message>
    <message>
        <source>Generating witty dialog...</source>
        <translation>جارٍ تأليف حوار ظريف...</translation>
    </message>
    <message>
        <source>Connecting to Brevont...</source>
        <translation>جارٍ الاتصال بـ Brevont...</translation>
    </message>
    <message>
        <source>Retry Now</source>
        <translation>إعادة المحاولة الآن</translation>
    </message>
    <message>
        <source>Having trouble connecting to Brevont...</source>
        <translation>نواجه مشكلة في الاتصال بـ Brevont...</translation>
    </message>
    <message>
        <source>Log In to Brevont</source>
        <translation>تسجيل الدخول إلى Brevont</translation>
    </message>
    <message>
        <source>Choose a log in method</source>
        <translation>اختر طريقة تسجيل الدخول</translation>
    </message>
    <message>
        <source>Log in with nickname</source>
        <translation>تسجيل الدخول بالاسم المستعار</translation>
    </message>
    <message>
        <source>Log in with email or phone</source>
        <translation>تسجيل الدخول بالبريد الإلكتروني أو الهاتف</translation>
    </message>
    <message>
        <source>Nickname entered is already taken, please choose a different nickname</source>
        <translation>الاسم المستعار الذي أدخلته مستخدم بالفعل، يُرجى اختيار اسم مستعار آخر</translation>
    </message>
    <message>
        <source>Try again in a few moments or try our %1Website%2.</source>
        <translation>حاول مرة أخرى بعد لحظات أو جرّب %1موقعنا الإلكتروني%2.</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>2-step verification</source>
        <translation>التحقق بخطوتين</translation>
    </message>
    <message>
        <source>Enter 6-digit code</source>
        <translation>أدخل الرمز المكوّن من ٦ أرقام</translation>
    </message>
    <message>
        <source>Your code was sent to</source>
        <translation>تم إرسال الرمز إلى</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>هل تحتاج إلى مساعدة؟</translation>
    </message>
    <message>
        <source>Don’t ask again on this device</source>
        <translation>عدم السؤال مرة أخرى على هذا الجهاز</translation>
    </message>
    <message>
        <source>Resend Code</source>
        <translation>إعادة إرسال الرمز</translation>
    </message>
    <message>
        <source>Resend Code in %1s</source>
        <translation>إعادة إرسال الرمز خلال %1 ث</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>جارٍ التحقق...</translation>
    </message>
    <message>
        <source>We need your email</source>
        <translation>نحتاج إلى بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>This is needed to use some features on Brevont. Don’t worry, we won’t spam you.</source>
        <translation>هذا مطلوب لاستخدام بعض الميزات في Brevont. لا تقلق، لن نرسل إليك رسائل مزعجة.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Signing Up...</source>
        <translation>جارٍ التسجيل...</translation>
    </message>
    <message>
        <source>Sign up for Brevont</source>
        <translation>التسجيل في Brevont</translation>
    </message>
    <message>
        <source>Choose a sign up method</source>
        <translation>اختر طريقة التسجيل</translation>
    </message>
    <message>
        <source>Sign up with email</source>
        <translation>التسجيل بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Choose a nickname</source>
        <translation>اختر اسمًا مستعارًا</translation>
    </message>
    <message>
        <source>Your nickname must have</source>
        <translation>يجب أن يحتوي اسمك المستعار على</translation>
    </message>
    <message>
        <source>5-30 characters</source>
        <translation>من ٥ إلى ٣٠ حرفًا</translation>
    </message>
    <message>
        <source>Nickname may only use (A-Z, a-z) numbers (0-9) space, dash and underscores</source>
        <translation>يمكن أن يحتوي الاسم المستعار على الحروف (A-Z، a-z) والأرقام (0-9) والمسافات والشرطات والشرطات السفلية فقط</translation>
    </message>
    <message>
        <source>I am over the age of 18 and accept Brevont&apos;s %1Terms of Service%2 and %3Privacy Policy%4</source>
        <translation>عمري يزيد على ١٨ عامًا وأوافق على %1شروط الخدمة%2 و%3سياسة الخصوصية%4 الخاصة بـ Brevont</translation>
    </message>
    <message>
        <source>I would like to receive updates about products &amp; services, exclusive offers, events, and promotions from Brevont</source>
        <translation>أرغب في تلقي آخر الأخبار عن المنتجات والخدمات والعروض الحصرية والفعاليات والعروض الترويجية من Brevont</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message>
        <source>Security verification</source>
        <translation>التحقق الأمني</translation>
    </message>
    <message>
        <source>Secret Question</source>
        <translation>السؤال السري</translation>
    </message>
    <message>
        <source>Need help? Contact support</source>
        <translation>هل تحتاج إلى مساعدة؟ تواصل مع الدعم</translation>
    </message>
    <message>
        <source>Secret answer</source>
        <translation>الإجابة السرية</translation>
    </message>
    <message>
        <source>Select a nickname to log in with:</source>
        <translation>اختر اسمًا مستعارًا لتسجيل الدخول به:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Google account</source>
        <translation>لديك أسماء مستعارة مرتبطة بحساب Google هذا</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Google account.</source>
        <translation>سجّل الدخول باسم مستعار موجود أدناه، أو تابع بإنشاء حساب إضافي باستخدام حساب Google هذا.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT GOOGLE ACCOUNT</source>
        <translation>استخدام حساب GOOGLE آخر</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Google account:</source>
        <translation>لقد بلغت الحد الأقصى (%1) لعدد الحسابات التي يمكنك إنشاؤها باستخدام حساب Google هذا:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Facebook account</source>
        <translation>لديك أسماء مستعارة مرتبطة بحساب Facebook هذا</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Facebook account.</source>
        <translation>سجّل الدخول باسم مستعار موجود أدناه، أو تابع بإنشاء حساب إضافي باستخدام حساب Facebook هذا.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT FACEBOOK ACCOUNT</source>
        <translation>استخدام حساب FACEBOOK آخر</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Facebook account:</source>
        <translation>لقد بلغت الحد الأقصى (%1) لعدد الحسابات التي يمكنك إنشاؤها باستخدام حساب Facebook هذا:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this Apple account</source>
        <translation>لديك أسماء مستعارة مرتبطة بحساب Apple هذا</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this Apple account.</source>
        <translation>سجّل الدخول باسم مستعار موجود أدناه، أو تابع بإنشاء حساب إضافي باستخدام حساب Apple هذا.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT APPLE ACCOUNT</source>
        <translation>استخدام حساب APPLE آخر</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this Apple account:</source>
        <translation>لقد بلغت الحد الأقصى (%1) لعدد الحسابات التي يمكنك إنشاؤها باستخدام حساب Apple هذا:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this phone number</source>
        <translation>لديك أسماء مستعارة مرتبطة برقم الهاتف هذا</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this phone number.</source>
        <translation>سجّل الدخول باسم مستعار موجود أدناه، أو تابع بإنشاء حساب إضافي باستخدام رقم الهاتف هذا.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT PHONE NUMBER</source>
        <translation>استخدام رقم هاتف آخر</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this phone number:</source>
        <translation>لقد بلغت الحد الأقصى (%1) لعدد الحسابات التي يمكنك إنشاؤها باستخدام رقم الهاتف هذا:</translation>
    </message>
    <message>
        <source>You have nicknames linked to this email</source>
        <translation>لديك أسماء مستعارة مرتبطة بهذا البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Login with an existing nickname below or continue by creating an additional account using this email.</source>
        <translation>سجّل الدخول باسم مستعار موجود أدناه، أو تابع بإنشاء حساب إضافي باستخدام هذا البريد الإلكتروني.</translation>
    </message>
    <message>
        <source>USE A DIFFERENT EMAIL</source>
        <translation>استخدام بريد إلكتروني آخر</translation>
    </message>
    <message>
        <source>You’ve reached the maximum number (%1) of accounts you can create using this email:</source>
        <translation>لقد بلغت الحد الأقصى (%1) لعدد الحسابات التي يمكنك إنشاؤها باستخدام هذا البريد الإلكتروني:</translation>
    </message>
    <message>
        <source>CREATE ADDITIONAL ACCOUNT</source>
        <translation>إنشاء حساب إضافي</translation>
    </message>
    <message>
        <source>Maximum accounts reached</source>
        <translation>تم بلوغ الحد الأقصى لعدد الحسابات</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>رقم الهاتف</translation>
    </message>
    <message>
        <source>%1 has reached achievement level %2!</source>
        <translation>وصل %1 إلى مستوى الإنجاز %2!</translation>
    </message>
    <message>
        <source>Call Again</source>
        <translation>الاتصال مرة أخرى</translation>
    </message>
    <message>
        <source>Block Caller</source>
        <translation>حظر المتصل</translation>
    </message>
    <message>
        <source>BREVONT CALL</source>
        <translation>مكالمة BREVONT</translation>
    </message>
    <message>
        <source>%1 is calling you...</source>
        <translation>%1 يتصل بك...</translation>
    </message>
    <message>
        <source>Calling %1...</source>
        <translation>جارٍ الاتصال بـ %1...</translation>
    </message>
    <message>
        <source>%1 is unavailable</source>
        <translation>%1 غير متاح</translation>
    </message>
    <message>
        <source>RETRY</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>DELETED USER</source>
        <translation>مستخدم محذوف</translation>
    </message>
    <message>
        <source>Send failed</source>
        <translation>تعذّر الإرسال</translation>
    </message>
    <message>
        <source>Edit failed</source>
        <translation>تعذّر التعديل</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>تعذّر الحذف</translation>
    </message>
    <message>
        <source>Deleted by an Administrator</source>
        <translation>حذفها أحد المشرفين</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>محذوفة</translation>
    </message>
    <message>
        <source>Deleted Message</source>
        <translation>رسالة محذوفة</translation>
    </message>
    <message>
        <source>Upgrade to see who!</source>
        <translation>قم بالترقية لترى من!</translation>
    </message>
    <message>
        <source>View Webcam</source>
        <translation>عرض كاميرا الويب</translation>
    </message>
    <message>
        <source>Your version of Brevont doesn&apos;t support this content. Please update the app to view it.</source>
        <translation>إصدار Brevont لديك لا يدعم هذا المحتوى. يُرجى تحديث التطبيق لعرضه.</translation>
    </message>
    <message>
        <source>%1 cleared history at %2</source>
        <translation>مسح %1 السجل في %2</translation>
    </message>
    <message>
        <source>Chat history is off or not available in this room</source>
        <translation>سجل الدردشة متوقف أو غير متاح في هذه الغرفة</translation>
    </message>
    <message>
        <source>No matching members in this room, please check your spelling</source>
        <translation>لا يوجد أعضاء مطابقون في هذه الغرفة، يُرجى التحقق من الإملاء</translation>
    </message>
    <message>
        <source>%1 joined the chat room</source>
        <translation>انضم %1 إلى غرفة الدردشة</translation>
    </message>
    <message>
        <source>%1 left the chat room</source>
        <translation>غادر %1 غرفة الدردشة</translation>
    </message>
    <message>
        <source>%1 followed the room</source>
        <translation>بدأ %1 متابعة الغرفة</translation>
    </message>
    <message>
        <source>Someone viewed your webcam</source>
        <translation>شاهد أحدهم كاميرا الويب الخاصة بك</translation>
    </message>
    <message>
        <source>Anonymous viewed your webcam</source>
        <translation>شاهد مستخدم مجهول كاميرا الويب الخاصة بك</translation>
    </message>
    <message>
        <source>%1 viewed your webcam</source>
        <translation>شاهد %1 كاميرا الويب الخاصة بك</translation>
    </message>
    <message>
        <source>%1 is now live!</source>
        <translation>%1 في بث مباشر الآن!</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>مشرف</translation>
    </message>
    <message>
        <source>%1 stopped playing &quot;%2&quot;</source>
        <translation>أوقف %1 تشغيل &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 has started YouTube: Now Playing &quot;%2&quot;</source>
        <translation>بدأ %1 تشغيل YouTube: يُعرض الآن &quot;%2&quot;</translation>
    </message>
    <message>
        <source>{%1} to You</source>
        <translation>{%1} إليك</translation>
    </message>
    <message>
        <source>You to {%1}</source>
        <translation>أنت إلى {%1}</translation>
    </message>
    <message>
        <source>You to {Admins}</source>
        <translation>أنت إلى {المشرفين}</translation>
    </message>
    <message>
        <source>{%1} to Admins</source>
        <translation>{%1} إلى المشرفين</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Loading messages</source>
        <translation>جارٍ تحميل الرسائل</translation>
    </message>
    <message>
        <source>This message has been hidden because it may contain inappropriate content or an unsafe link. It was either flagged by community members or detected by our systems for violating community safety rules.</source>
        <translation>تم إخفاء هذه الرسالة لأنها قد تحتوي على محتوى غير لائق أو رابط غير آمن. فقد أبلغ عنها أعضاء المجتمع أو اكتشفتها أنظمتنا لمخالفتها قواعد السلامة في المجتمع.</translation>
    </message>
    <message>
        <source>We’ve hidden it to help maintain a respectful and secure chat experience for everyone.</source>
        <translation>أخفيناها للمساعدة في الحفاظ على تجربة دردشة محترمة وآمنة للجميع.</translation>
    </message>
    <message>
        <source>Download image</source>
        <translation>تنزيل الصورة</translation>
    </message>
    <message>
        <source>Image (*.%1)</source>
        <translation>صورة (*.%1)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>The image could not be saved.</source>
        <translation>تعذّر حفظ الصورة.</translation>
    </message>
    <message>
        <source>Error loading chat history messages</source>
        <translation>حدث خطأ أثناء تحميل رسائل سجل الدردشة</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>تعديل الرسالة</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Show Anyway&lt;%2&gt;</source>
        <translation>رسالة مخفية حفاظًا على السلامة &lt;%1&gt;عرضها على أي حال&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Message hidden for safety &lt;%1&gt;Hide&lt;%2&gt;</source>
        <translation>رسالة مخفية حفاظًا على السلامة &lt;%1&gt;إخفاء&lt;%2&gt;</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>%1 new messages</source>
        <translation>%1 رسالة جديدة</translation>
    </message>
    <message>
        <source>Jump to present</source>
        <translation>الانتقال إلى أحدث الرسائل</translation>
    </message>
    <message>
        <source>Get sticker</source>
        <translation>الحصول على الملصق</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(معدّلة)</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Got it!</source>
        <translation>فهمت!</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>تخطي الكل</translation>
    </message>
    <message>
        <source>Active Rooms</source>
        <translation>الغرف النشطة</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>المحادثات الأخيرة</translation>
    </message>
    <message>
        <source>Your Zuls</source>
        <translation>Zuls الخاصة بك</translation>
    </message>
    <message>
        <source>Brevont Directory</source>
        <translation>دليل Brevont</translation>
    </message>
    <message>
        <source>Rooms you are currently chatting in will appear here</source>
        <translation>ستظهر هنا الغرف التي تدردش فيها حاليًا</translation>
    </message>
    <message>
        <source>Change/view your recent node filters</source>
        <translation>تغيير/عرض عوامل تصفية العناصر الأخيرة</translation>
    </message>
    <message>
        <source>Change/view your Zul list filters</source>
        <translation>تغيير/عرض عوامل تصفية قائمة Zul</translation>
    </message>
    <message>
        <source>List of your offline Zuls</source>
        <translation>قائمة Zuls غير المتصلين</translation>
    </message>
    <message>
        <source>Search Brevont</source>
        <translation>البحث في Brevont</translation>
    </message>
    <message>
        <source>Search Chat Room</source>
        <translation>البحث عن غرفة دردشة</translation>
    </message>
    <message>
        <source>Add a Zul</source>
        <translation>إضافة Zul</translation>
    </message>
    <message>
        <source>Click to browse chat rooms</source>
        <translation>انقر لتصفّح غرف الدردشة</translation>
    </message>
    <message>
        <source>Find Brevont members matching &apos;%1&apos;</source>
        <translation>العثور على أعضاء Brevont المطابقين لـ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Find Brevont chat rooms matching &apos;%1&apos;</source>
        <translation>العثور على غرف دردشة Brevont المطابقة لـ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>خيارات إضافية</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>%1 received Virtual Gift recently!</source>
        <translation>تلقّى %1 هدية افتراضية مؤخرًا!</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Virtual Gift Store</source>
        <translation>متجر الهدايا الافتراضية</translation>
    </message>
    <message>
        <source>Brevont Admin: Part of the Brevont team; oversees all chat rooms across the platform</source>
        <translation>مشرف Brevont: جزء من فريق Brevont؛ يشرف على جميع غرف الدردشة في المنصة</translation>
    </message>
    <message>
        <source>Admin: Helps manage users and moderate the chat</source>
        <translation>مشرف: يساعد في إدارة المستخدمين والإشراف على الدردشة</translation>
    </message>
    <message>
        <source>Super Admin: Leads the moderation team in this chat room</source>
        <translation>مشرف أعلى: يقود فريق الإشراف في غرفة الدردشة هذه</translation>
    </message>
    <message>
        <source>Room Owner: Owns and manages this chat room</source>
        <translation>مالك الغرفة: يملك غرفة الدردشة هذه ويديرها</translation>
    </message>
    <message>
        <source>Send %1 a Virtual Gift</source>
        <translation>إرسال هدية افتراضية إلى %1</translation>
    </message>
    <message>
        <source>Write a message...</source>
        <translation>اكتب رسالة...</translation>
    </message>
    <message>
        <source>Insert emoji or sticker</source>
        <translation>إدراج رمز تعبيري أو ملصق</translation>
    </message>
    <message>
        <source>Send a picture</source>
        <translation>إرسال صورة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Select an image</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Add %1 to your Zul list</source>
        <translation>إضافة %1 إلى قائمة Zul</translation>
    </message>
    <message>
        <source>Call %1</source>
        <translation>الاتصال بـ %1</translation>
    </message>
    <message>
        <source>Copy messages</source>
        <translation>نسخ الرسائل</translation>
    </message>
    <message>
        <source>View %1&apos;s profile and pictures</source>
        <translation>عرض الملف الشخصي لـ %1 وصوره</translation>
    </message>
    <message>
        <source>Send an image</source>
        <translation>إرسال صورة</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>BUY NOW</source>
        <translation>اشترِ الآن</translation>
    </message>
    <message>
        <source>Browse and discover fun new chat rooms</source>
        <translation>تصفّح غرف دردشة جديدة وممتعة واكتشفها</translation>
    </message>
    <message>
        <source>View/edit your account info or add a display picture</source>
        <translation>عرض/تعديل معلومات حسابك أو إضافة صورة شخصية</translation>
    </message>
    <message>
        <source>Check your current position and view Brevont leaderboards</source>
        <translation>تحقق من ترتيبك الحالي واعرض لوحات صدارة Brevont</translation>
    </message>
    <message>
        <source>Earn Points and unlock special rewards on Brevont!</source>
        <translation>اجمع النقاط وافتح مكافآت خاصة على Brevont!</translation>
    </message>
    <message>
        <source>Broadcast the room I&apos;m in</source>
        <translation>إظهار الغرفة التي أنا فيها</translation>
    </message>
    <message>
        <source>Change status or set a custom message</source>
        <translation>تغيير الحالة أو تعيين رسالة مخصصة</translation>
    </message>
    <message>
        <source>Upgrade your account</source>
        <translation>ترقية حسابك</translation>
    </message>
    <message>
        <source>Change your settings</source>
        <translation>تغيير إعداداتك</translation>
    </message>
    <message>
        <source>Search your Zul List or find new Zuls and chat rooms</source>
        <translation>ابحث في قائمة Zul أو اعثر على Zuls وغرف دردشة جديدة</translation>
    </message>
    <message>
        <source>View/edit your account information or add a display picture</source>
        <translation>عرض/تعديل معلومات حسابك أو إضافة صورة شخصية</translation>
    </message>
    <message>
        <source>You&apos;re not in a room</source>
        <translation>لست في أي غرفة</translation>
    </message>
    <message>
        <source>Go find one</source>
        <translation>ابحث عن غرفة</translation>
    </message>
    <message>
        <source>My Dashboard</source>
        <translation>لوحة التحكم</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>لوحة الصدارة</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Brevont Rewards</source>
        <translation>Brevont Rewards</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Your message must be in English and less than %1 characters. Symbols &amp; special characters are not accepted.</source>
        <translation>يجب أن تكون رسالتك باللغة الإنجليزية وأقل من %1 حرف. لا يُسمح بالرموز والأحرف الخاصة.</translation>
    </message>
    <message>
        <source>It looks like something went wrong on our end when trying to report.
Try again in a few moments.</source>
        <translation>يبدو أن خطأً ما حدث من جهتنا أثناء محاولة الإبلاغ.
حاول مرة أخرى بعد لحظات.</translation>
    </message>
    <message>
        <source>This room is in Presentation Mode</source>
        <translation>هذه الغرفة في وضع العرض التقديمي</translation>
    </message>
    <message>
        <source>You must be permitted to turn on your video by this chat room&apos;s Admin(s).</source>
        <translation>يجب أن يسمح لك مشرف (مشرفو) غرفة الدردشة هذه بتشغيل الفيديو.</translation>
    </message>
    <message>
        <source>Cam Restricted</source>
        <translation>الكاميرا مقيّدة</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your camera - a room admin has restricted your video access.</source>
        <translation>لا يمكنك تشغيل الكاميرا - قيّد أحد مشرفي الغرفة وصولك إلى الفيديو.</translation>
    </message>
    <message>
        <source>%1 left the call.</source>
        <translation>غادر %1 المكالمة.</translation>
    </message>
    <message>
        <source>No webcam detected. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>لم يتم اكتشاف كاميرا ويب. يُرجى توصيل كاميرا الويب أو التحقق من اختيار الكاميرا الصحيحة في الإعدادات.</translation>
    </message>
    <message>
        <source>We couldn&apos;t start your video. Please connect your webcam or check that you have the correct webcam selected in settings.</source>
        <translation>تعذّر علينا بدء الفيديو. يُرجى توصيل كاميرا الويب أو التحقق من اختيار الكاميرا الصحيحة في الإعدادات.</translation>
    </message>
    <message>
        <source>Admin Console: %1</source>
        <translation>وحدة تحكم المشرف: %1</translation>
    </message>
    <message>
        <source>Refresh page</source>
        <translation>تحديث الصفحة</translation>
    </message>
    <message>
        <source>Sort &amp; Filter Rooms</source>
        <translation>ترتيب الغرف وتصفيتها</translation>
    </message>
    <message>
        <source>SORT ROOMS BY</source>
        <translation>ترتيب الغرف حسب</translation>
    </message>
    <message>
        <source>FILTER</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Relevance</source>
        <translation>الصلة</translation>
    </message>
    <message>
        <source>Member count</source>
        <translation>عدد الأعضاء</translation>
    </message>
    <message>
        <source>Achievement level</source>
        <translation>مستوى الإنجاز</translation>
    </message>
    <message>
        <source>Live video count</source>
        <translation>عدد الفيديوهات المباشرة</translation>
    </message>
    <message>
        <source>Hide empty rooms</source>
        <translation>إخفاء الغرف الفارغة</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Rooms I Admin</source>
        <translation>الغرف التي أشرف عليها</translation>
    </message>
    <message>
        <source>Rooms I Follow</source>
        <translation>الغرف التي أتابعها</translation>
    </message>
    <message>
        <source>Show all chat rooms</source>
        <translation>عرض جميع غرف الدردشة</translation>
    </message>
    <message>
        <source>Only show public chat rooms</source>
        <translation>عرض غرف الدردشة العامة فقط</translation>
    </message>
    <message>
        <source>Only show private chat rooms</source>
        <translation>عرض غرف الدردشة الخاصة فقط</translation>
    </message>
    <message>
        <source>+ CREATE PUBLIC ROOM</source>
        <translation>+ إنشاء غرفة عامة</translation>
    </message>
    <message>
        <source>+ CREATE PRIVATE ROOM</source>
        <translation>+ إنشاء غرفة خاصة</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>المالك</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>مميزة</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>جميع الغرف</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>غرفي</translation>
    </message>
    <message>
        <source>Search Room</source>
        <translation>البحث عن غرفة</translation>
    </message>
    <message>
        <source>Search for chat rooms using keywords</source>
        <translation>ابحث عن غرف الدردشة باستخدام الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>18+ Rooms are currently shown.
Click to hide all 18+ Rooms</source>
        <translation>غرف 18+ معروضة حاليًا.
انقر لإخفاء جميع غرف 18+</translation>
    </message>
    <message>
        <source>18+ rooms are currently hidden.
Click to show 18+ rooms</source>
        <translation>غرف 18+ مخفية حاليًا.
انقر لعرض غرف 18+</translation>
    </message>
    <message>
        <source>Copy Room Quick Join Code</source>
        <translation>نسخ رمز الانضمام السريع إلى الغرفة</translation>
    </message>
    <message>
        <source>None (muted)</source>
        <translation>لا شيء (مكتوم)</translation>
    </message>
    <message>
        <source>All Mentions</source>
        <translation>جميع الإشارات</translation>
    </message>
    <message>
        <source>Room Notifications</source>
        <translation>إشعارات الغرفة</translation>
    </message>
    <message>
        <source>Room Browser</source>
        <translation>متصفح الغرف</translation>
    </message>
    <message>
        <source>Loading rooms</source>
        <translation>جارٍ تحميل الغرف</translation>
    </message>
    <message>
        <source>All Admins</source>
        <translation>جميع المشرفين</translation>
    </message>
    <message>
        <source>You can&apos;t send messages right now - a room admin has restricted your chat access</source>
        <translation>لا يمكنك إرسال رسائل الآن - قيّد أحد مشرفي الغرفة وصولك إلى الدردشة</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>وضع العرض التقديمي</translation>
    </message>
    <message>
        <source>All eyes on the presenter! Access to the mic is controlled by the Admin, so the presenter doesn’t get distracted.</source>
        <translation>كل الأنظار على المقدّم! يتحكم المشرف في الوصول إلى الميكروفون حتى لا يتشتت انتباه المقدّم.</translation>
    </message>
    <message>
        <source>Select a Camera</source>
        <translation>اختر كاميرا</translation>
    </message>
    <message>
        <source>Video Settings...</source>
        <translation>إعدادات الفيديو...</translation>
    </message>
    <message>
        <source>No video devices found.</source>
        <translation>لم يتم العثور على أجهزة فيديو.</translation>
    </message>
    <message>
        <source>To use a camera, please connect a video device.</source>
        <translation>لاستخدام الكاميرا، يُرجى توصيل جهاز فيديو.</translation>
    </message>
    <message>
        <source>Select a Speaker</source>
        <translation>اختر مكبّر صوت</translation>
    </message>
    <message>
        <source>Audio Settings...</source>
        <translation>إعدادات الصوت...</translation>
    </message>
    <message>
        <source>No audio devices found.</source>
        <translation>لم يتم العثور على أجهزة صوت.</translation>
    </message>
    <message>
        <source>To hear sound, please connect an audio device.</source>
        <translation>لسماع الصوت، يُرجى توصيل جهاز صوت.</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>مدفوع</translation>
    </message>
    <message>
        <source>You must follow this room to ‘mention’ someone</source>
        <translation>يجب أن تتابع هذه الغرفة لتتمكن من &quot;الإشارة&quot; إلى أحد</translation>
    </message>
    <message>
        <source>FOLLOW ROOM</source>
        <translation>متابعة الغرفة</translation>
    </message>
    <message>
        <source>Notify all room followers</source>
        <translation>إشعار جميع متابعي الغرفة</translation>
    </message>
    <message>
        <source>Notify all admins in the room</source>
        <translation>إشعار جميع المشرفين في الغرفة</translation>
    </message>
    <message>
        <source>Notify everyone in the room</source>
        <translation>إشعار جميع الموجودين في الغرفة</translation>
    </message>
    <message>
        <source>/whisper to %1:</source>
        <translation>/whisper إلى %1:</translation>
    </message>
    <message>
        <source>You are invisible - view only mode</source>
        <translation>أنت غير مرئي - وضع المشاهدة فقط</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>You don&apos;t have any Zuls to invite right now</source>
        <translation>ليس لديك أي Zuls لدعوتهم حاليًا</translation>
    </message>
    <message>
        <source>Your friend&apos;s privacy settings may prevent them being invited to this room, or they may already be in the room with you. You can {add a zul} to send an invite to this room, or copy the link above to invite your friends to Brevont so they can join the fun!</source>
        <translation>قد تمنع إعدادات الخصوصية لدى صديقك دعوته إلى هذه الغرفة، أو ربما يكون في الغرفة معك بالفعل. يمكنك {إضافة zul} لإرسال دعوة إلى هذه الغرفة، أو نسخ الرابط أعلاه لدعوة أصدقائك إلى Brevont حتى يشاركوا في المتعة!</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>طرد</translation>
    </message>
    <message>
        <source>Click and hold button to use the microphone</source>
        <translation>انقر مع الاستمرار على الزر لاستخدام الميكروفون</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>إلغاء الكتم</translation>
    </message>
    <message>
        <source>Connecting audio service...</source>
        <translation>جارٍ الاتصال بخدمة الصوت...</translation>
    </message>
    <message>
        <source>You can&apos;t turn on your mic - a room admin has restricted your voice access</source>
        <translation>لا يمكنك تشغيل الميكروفون - قيّد أحد مشرفي الغرفة وصولك الصوتي</translation>
    </message>
    <message>
        <source>This room requires a password</source>
        <translation>تتطلب هذه الغرفة كلمة مرور</translation>
    </message>
    <message>
        <source>PRESENTER</source>
        <translation>المقدّم</translation>
    </message>
    <message>
        <source>DISCONNECTED</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Select a Presenter</source>
        <translation>اختر مقدّمًا</translation>
    </message>
    <message>
        <source>There is no one to present at the moment</source>
        <translation>لا يوجد أحد للتقديم في الوقت الحالي</translation>
    </message>
    <message>
        <source>%1y ago</source>
        <translation>منذ %1 سنة</translation>
    </message>
    <message>
        <source>%1w ago</source>
        <translation>منذ %1 أسبوع</translation>
    </message>
    <message>
        <source>%1d ago</source>
        <translation>منذ %1 يوم</translation>
    </message>
    <message>
        <source>%1h ago</source>
        <translation>منذ %1 ساعة</translation>
    </message>
    <message>
        <source>%1m ago</source>
        <translation>منذ %1 دقيقة</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Select a Video</source>
        <translation>اختر فيديو</translation>
    </message>
    <message>
        <source>There are no videos to view at the moment</source>
        <translation>لا توجد فيديوهات لمشاهدتها في الوقت الحالي</translation>
    </message>
    <message>
        <source>Your cam is already shared in %1</source>
        <translation>كاميرتك مُشارَكة بالفعل في %1</translation>
    </message>
    <message>
        <source>Your video is on.
Click to turn your video off</source>
        <translation>الفيديو قيد التشغيل.
انقر لإيقاف تشغيل الفيديو</translation>
    </message>
    <message>
        <source>Your video is off.
Click to turn your video on</source>
        <translation>الفيديو متوقف.
انقر لتشغيل الفيديو</translation>
    </message>
    <message>
        <source>Mute for 1 hour</source>
        <translation>كتم لمدة ساعة واحدة</translation>
    </message>
    <message>
        <source>Mute for 2 hours</source>
        <translation>كتم لمدة ساعتين</translation>
    </message>
    <message>
        <source>Mute for 24 hours</source>
        <translation>كتم لمدة ٢٤ ساعة</translation>
    </message>
    <message>
        <source>Mute until I change it</source>
        <translation>كتم حتى أغيّر ذلك</translation>
    </message>
    <message>
        <source>Mention Notifications</source>
        <translation>إشعارات الإشارات</translation>
    </message>
    <message>
        <source>How long would you like to mute your mention notifications for:</source>
        <translation>ما المدة التي تريد كتم إشعارات الإشارات خلالها:</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>كتم الإشعارات</translation>
    </message>
    <message>
        <source>Brevont Settings</source>
        <translation>إعدادات Brevont</translation>
    </message>
    <message>
        <source>Oops! Something went wrong</source>
        <translation>عذرًا! حدث خطأ ما</translation>
    </message>
    <message>
        <source>Invalid code. Try again.</source>
        <translation>رمز غير صالح. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Quick join code copied to your clipboard</source>
        <translation>تم نسخ رمز الانضمام السريع إلى الحافظة</translation>
    </message>
    <message>
        <source>An update for Brevont is now available. Please restart Brevont for update.</source>
        <translation>يتوفر تحديث لـ Brevont. يُرجى إعادة تشغيل Brevont لتثبيت التحديث.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>This link cannot be opened from here.</source>
        <translation>لا يمكن فتح هذا الرابط من هنا.</translation>
    </message>
    <message>
        <source>Reattach video in the Chat Room</source>
        <translation>إعادة إرفاق الفيديو في غرفة الدردشة</translation>
    </message>
    <message>
        <source>My video</source>
        <translation>الفيديو الخاص بي</translation>
    </message>
    <message>
        <source>Unlock all videos</source>
        <translation>فتح جميع الفيديوهات</translation>
    </message>
    <message>
        <source>View all members on video</source>
        <translation>عرض جميع الأعضاء على الفيديو</translation>
    </message>
    <message>
        <source>Open settings</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>Hide video area</source>
        <translation>إخفاء منطقة الفيديو</translation>
    </message>
    <message>
        <source>Show video area</source>
        <translation>إظهار منطقة الفيديو</translation>
    </message>
    <message>
        <source>Loading Video</source>
        <translation>جارٍ تحميل الفيديو</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>جارٍ إعادة الاتصال</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>This page loaded but with some errors, you may want to %1refresh the page%2.</source>
        <translation>تم تحميل هذه الصفحة مع بعض الأخطاء، قد ترغب في %1تحديث الصفحة%2.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Drop image here</source>
        <translation>أفلت الصورة هنا</translation>
    </message>
    <message>
        <source>To send a message to %1</source>
        <translation>لإرسالها إلى %1</translation>
    </message>
    <message>
        <source>Hold tight while we attempt to get you back online and chatting.</source>
        <translation>انتظر قليلًا بينما نحاول إعادتك إلى الاتصال والدردشة.</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>إخفاء التطبيق</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>الخروج من Brevont</translation>
    </message>
    <message>
        <source>Send a whisper to:</source>
        <translation>إرسال همسة إلى:</translation>
    </message>
    <message>
        <source>%1 could not be loaded: the texts stay in English.</source>
        <translation>تعذّر تحميل %1: ستبقى النصوص باللغة الإنجليزية.</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>حظر هذا العضو</translation>
    </message>
    <message>
        <source>Unblock this Member</source>
        <translation>إلغاء حظر هذا العضو</translation>
    </message>
    <message>
        <source>Remove from Zul List</source>
        <translation>إزالة من قائمة Zul</translation>
    </message>
    <message>
        <source>Add to Zul List</source>
        <translation>إضافة إلى قائمة Zul</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to log you in.</source>
        <translation>نواجه مشكلات من جهتنا أثناء محاولة تسجيل دخولك.</translation>
    </message>
    <message>
        <source>Login request timed out</source>
        <translation>انتهت مهلة طلب تسجيل الدخول</translation>
    </message>
    <message>
        <source>Sign-up request timed out</source>
        <translation>انتهت مهلة طلب التسجيل</translation>
    </message>
    <message>
        <source>The code you entered has expired. Please click the resend button to get a new one.</source>
        <translation>انتهت صلاحية الرمز الذي أدخلته. يُرجى النقر على زر إعادة الإرسال للحصول على رمز جديد.</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>الإبلاغ عن %1</translation>
    </message>
    <message>
        <source>Microphone Behaviour Preferences</source>
        <translation>تفضيلات سلوك الميكروفون</translation>
    </message>
    <message>
        <source>Push to talk</source>
        <translation>اضغط للتحدث</translation>
    </message>
    <message>
        <source>Lock microphone (Mute/Unmute)</source>
        <translation>قفل الميكروفون (كتم/إلغاء الكتم)</translation>
    </message>
    <message>
        <source>Voice activated</source>
        <translation>التفعيل بالصوت</translation>
    </message>
    <message>
        <source>Default preferences for all rooms</source>
        <translation>التفضيلات الافتراضية لجميع الغرف</translation>
    </message>
    <message>
        <source>Select a Microphone</source>
        <translation>اختر ميكروفونًا</translation>
    </message>
    <message>
        <source>No microphone devices found.</source>
        <translation>لم يتم العثور على أجهزة ميكروفون.</translation>
    </message>
    <message>
        <source>To speak, please connect a microphone device.</source>
        <translation>للتحدث، يُرجى توصيل جهاز ميكروفون.</translation>
    </message>
    <message>
        <source>Microphone Settings...</source>
        <translation>إعدادات الميكروفون...</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has purchased this feature.</source>
        <translation>وضع التفعيل بالصوت ميزة Premium لغرف الدردشة. اشترى مالك هذه الغرفة هذه الميزة.</translation>
    </message>
    <message>
        <source>Voice-activated mode is a premium feature for chat rooms. The owner of this room has not purchased this feature.</source>
        <translation>وضع التفعيل بالصوت ميزة Premium لغرف الدردشة. لم يشترِ مالك هذه الغرفة هذه الميزة.</translation>
    </message>
    <message>
        <source>Send the room, or members a Virtual Gift</source>
        <translation>إرسال هدية افتراضية إلى الغرفة أو إلى الأعضاء</translation>
    </message>
    <message>
        <source>View a member on webcam</source>
        <translation>مشاهدة عضو عبر كاميرا الويب</translation>
    </message>
    <message>
        <source>You can choose a user using a context menu</source>
        <translation>يمكنك اختيار مستخدم من قائمة السياق</translation>
    </message>
    <message>
        <source>Resize the video windows</source>
        <translation>تغيير حجم نوافذ الفيديو</translation>
    </message>
    <message>
        <source>You can resize the video using the &quot;+&quot; and &quot;-&quot; controls</source>
        <translation>يمكنك تغيير حجم الفيديو باستخدام عنصري التحكم &quot;+&quot; و&quot;-&quot;</translation>
    </message>
    <message>
        <source>Drag’n’drop</source>
        <translation>السحب والإفلات</translation>
    </message>
    <message>
        <source>Drag and drop videos to change positions. Just clip and drag the video</source>
        <translation>اسحب الفيديوهات وأفلتها لتغيير مواضعها. ما عليك سوى النقر على الفيديو وسحبه</translation>
    </message>
    <message>
        <source>Hide the video area</source>
        <translation>إخفاء منطقة الفيديو</translation>
    </message>
    <message>
        <source>Hide the whole video area by clicking the hide button</source>
        <translation>أخفِ منطقة الفيديو بالكامل بالنقر على زر الإخفاء</translation>
    </message>
    <message>
        <source>Invite your online zuls to join you in %1. Choose one or more zuls from the list below.</source>
        <translation>ادعُ Zuls المتصلين للانضمام إليك في %1. اختر واحدًا أو أكثر من Zuls من القائمة أدناه.</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>دعوة</translation>
    </message>
    <message>
        <source>Invite zuls to Room</source>
        <translation>دعوة Zuls إلى الغرفة</translation>
    </message>
    <message>
        <source>Presenter</source>
        <translation>المقدّم</translation>
    </message>
    <message>
        <source>You have ignored %1 and will not see any of their text or hear their audio</source>
        <translation>لقد تجاهلت %1 ولن ترى أي نص منه ولن تسمع صوته</translation>
    </message>
    <message>
        <source>Click to view Webcam</source>
        <translation>انقر لمشاهدة كاميرا الويب</translation>
    </message>
    <message>
        <source>You are viewing %1&apos;s video</source>
        <translation>أنت تشاهد فيديو %1</translation>
    </message>
    <message>
        <source>%1 has been restricted by one of the chat room admins</source>
        <translation>قيّد أحد مشرفي غرفة الدردشة %1</translation>
    </message>
    <message>
        <source>Restrict</source>
        <translation>تقييد</translation>
    </message>
    <message>
        <source>Unrestrict</source>
        <translation>إلغاء التقييد</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>المتحدثون</translation>
    </message>
    <message>
        <source>On Cam</source>
        <translation>على الكاميرا</translation>
    </message>
    <message>
        <source>List of members currently publishing their Webcams in this chat room</source>
        <translation>قائمة الأعضاء الذين يبثون كاميرا الويب حاليًا في غرفة الدردشة هذه</translation>
    </message>
    <message>
        <source>Chatting</source>
        <translation>في الدردشة</translation>
    </message>
    <message>
        <source>List of members in this chat room</source>
        <translation>قائمة الأعضاء في غرفة الدردشة هذه</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Unrestrict All</source>
        <translation>إلغاء تقييد الجميع</translation>
    </message>
    <message>
        <source>Restrict All Speakers</source>
        <translation>تقييد جميع المتحدثين</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>حذف الرسالة</translation>
    </message>
    <message>
        <source>Delete ALL messages from
this user</source>
        <translation>حذف جميع رسائل
هذا المستخدم</translation>
    </message>
    <message>
        <source>Report message</source>
        <translation>الإبلاغ عن الرسالة</translation>
    </message>
    <message>
        <source>Set as Presenter</source>
        <translation>تعيين كمقدّم</translation>
    </message>
    <message>
        <source>Remove from Mic Queue</source>
        <translation>إزالة من قائمة انتظار الميكروفون</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>نقل للأعلى</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>نقل للأسفل</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>نقل إلى البداية</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>نقل إلى النهاية</translation>
    </message>
    <message>
        <source>Remove Restrictions</source>
        <translation>إزالة القيود</translation>
    </message>
    <message>
        <source>Spamming (text)</source>
        <translation>إرسال رسائل مزعجة (نص)</translation>
    </message>
    <message>
        <source>Harassing room members</source>
        <translation>مضايقة أعضاء الغرفة</translation>
    </message>
    <message>
        <source>Adult Video/Text in non 18+ Room</source>
        <translation>فيديو/نص للبالغين في غرفة ليست 18+</translation>
    </message>
    <message>
        <source>Annoying or Rude</source>
        <translation>مزعج أو وقح</translation>
    </message>
    <message>
        <source>View next video</source>
        <translation>عرض الفيديو التالي</translation>
    </message>
    <message>
        <source>View Another Video</source>
        <translation>عرض فيديو آخر</translation>
    </message>
    <message>
        <source>Mute my mic</source>
        <translation>كتم الميكروفون</translation>
    </message>
    <message>
        <source>Unmute my mic</source>
        <translation>إلغاء كتم الميكروفون</translation>
    </message>
    <message>
        <source>Send IM</source>
        <translation>إرسال رسالة</translation>
    </message>
    <message>
        <source>Send Whisper</source>
        <translation>إرسال همسة</translation>
    </message>
    <message>
        <source>Buy a Gift Subscription</source>
        <translation>شراء اشتراك كهدية</translation>
    </message>
    <message>
        <source>Copy selection</source>
        <translation>نسخ التحديد</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>نسخ الرسالة</translation>
    </message>
    <message>
        <source>Ignore member</source>
        <translation>تجاهل العضو</translation>
    </message>
    <message>
        <source>Stop ignoring member</source>
        <translation>إيقاف تجاهل العضو</translation>
    </message>
    <message>
        <source>Appearance Settings</source>
        <translation>إعدادات المظهر</translation>
    </message>
    <message>
        <source>Show Tutorial Videos</source>
        <translation>عرض الفيديوهات التعليمية</translation>
    </message>
    <message>
        <source>Report Room</source>
        <translation>الإبلاغ عن الغرفة</translation>
    </message>
    <message>
        <source>Please wait. The Admin will approve your request shortly</source>
        <translation>يُرجى الانتظار. سيوافق المشرف على طلبك قريبًا</translation>
    </message>
    <message>
        <source>An admin must approve your request to use the mic</source>
        <translation>يجب أن يوافق مشرف على طلبك لاستخدام الميكروفون</translation>
    </message>
    <message>
        <source>There is 1 member 
 in the queue for the mic</source>
        <translation>يوجد عضو واحد 
 في قائمة انتظار الميكروفون</translation>
    </message>
    <message>
        <source>There are %1 members 
 in the queue for the mic</source>
        <translation>يوجد %1 من الأعضاء 
 في قائمة انتظار الميكروفون</translation>
    </message>
    <message>
        <source>You are next 
 in queue for the mic</source>
        <translation>أنت التالي 
 في قائمة انتظار الميكروفون</translation>
    </message>
    <message>
        <source>There is 1 member ahead of you in the queue</source>
        <translation>يوجد عضو واحد قبلك في قائمة الانتظار</translation>
    </message>
    <message>
        <source>There are %1 people ahead of you in the queue</source>
        <translation>يوجد %1 من الأشخاص قبلك في قائمة الانتظار</translation>
    </message>
    <message>
        <source>You are the %1 
 in queue for the mic</source>
        <translation>ترتيبك %1 
 في قائمة انتظار الميكروفون</translation>
    </message>
    <message>
        <source>Cancel Request</source>
        <translation>إلغاء الطلب</translation>
    </message>
    <message>
        <source>Request Mic to Talk</source>
        <translation>طلب الميكروفون للتحدث</translation>
    </message>
    <message>
        <source>Leave Queue</source>
        <translation>مغادرة قائمة الانتظار</translation>
    </message>
    <message>
        <source>Join Queue to Talk</source>
        <translation>اطلب التحدث</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال...</translation>
    </message>
    <message>
        <source>Talking Now</source>
        <translation>يتحدث الآن</translation>
    </message>
    <message>
        <source>Want to say something?</source>
        <translation>هل تريد قول شيء؟</translation>
    </message>
    <message>
        <source>Join Queue to talk</source>
        <translation>انضم إلى قائمة الانتظار للتحدث</translation>
    </message>
    <message>
        <source>Click Mic to talk</source>
        <translation>انقر على الميكروفون للتحدث</translation>
    </message>
    <message>
        <source>Audio is now muted by default</source>
        <translation>أصبح الصوت مكتومًا افتراضيًا الآن</translation>
    </message>
    <message>
        <source>Unmute your Audio to listen.</source>
        <translation>ألغِ كتم الصوت للاستماع.</translation>
    </message>
    <message>
        <source>You can change the default in %1settings%2</source>
        <translation>يمكنك تغيير الإعداد الافتراضي من %1الإعدادات%2</translation>
    </message>
    <message>
        <source>Don’t show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The presenter got disconnected</source>
        <translation>انقطع اتصال المقدّم</translation>
    </message>
    <message>
        <source>Select another presenter</source>
        <translation>اختر مقدّمًا آخر</translation>
    </message>
    <message>
        <source>This room is locked</source>
        <translation>هذه الغرفة مقفلة</translation>
    </message>
    <message>
        <source>There may be adult content or language in this room</source>
        <translation>قد تحتوي هذه الغرفة على محتوى أو لغة للبالغين</translation>
    </message>
    <message>
        <source>There has been mention since you last joined this room</source>
        <translation>تمت الإشارة إليك منذ آخر مرة انضممت فيها إلى هذه الغرفة</translation>
    </message>
    <message>
        <source>The owner of this chat room has upgraded to %1 room.</source>
        <translation>قام مالك غرفة الدردشة هذه بالترقية إلى غرفة %1.</translation>
    </message>
    <message>
        <source>%1 members follow this room</source>
        <translation>يتابع هذه الغرفة %1 من الأعضاء</translation>
    </message>
    <message>
        <source>%1 live videos in this room</source>
        <translation>عدد الفيديوهات المباشرة في هذه الغرفة: %1</translation>
    </message>
    <message>
        <source>%1 Members chatting in this room</source>
        <translation>يدردش %1 من الأعضاء في هذه الغرفة</translation>
    </message>
    <message>
        <source>This room has active chatting</source>
        <translation>تشهد هذه الغرفة دردشة نشطة</translation>
    </message>
    <message>
        <source>This room may be idle</source>
        <translation>قد تكون هذه الغرفة خاملة</translation>
    </message>
    <message>
        <source>This room may be closed</source>
        <translation>قد تكون هذه الغرفة مغلقة</translation>
    </message>
    <message>
        <source>There has been %1 messages since you last joined this room</source>
        <translation>وصلت %1 من الرسائل منذ آخر مرة انضممت فيها إلى هذه الغرفة</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>نشطة %1</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Click to view chat room info page</source>
        <translation>انقر لعرض صفحة معلومات غرفة الدردشة</translation>
    </message>
    <message>
        <source>Invite a Brevont member or share this room with friends</source>
        <translation>ادعُ عضوًا في Brevont أو شارك هذه الغرفة مع أصدقائك</translation>
    </message>
    <message>
        <source>End Call</source>
        <translation>إنهاء المكالمة</translation>
    </message>
    <message>
        <source>Your microphone is currently muted.
Click to unmute</source>
        <translation>الميكروفون مكتوم حاليًا.
انقر لإلغاء الكتم</translation>
    </message>
    <message>
        <source>Your microphone is currently on.
Click to mute your microphone</source>
        <translation>الميكروفون قيد التشغيل حاليًا.
انقر لكتم الميكروفون</translation>
    </message>
    <message>
        <source>%1 members chatting in this room</source>
        <translation>يدردش %1 من الأعضاء في هذه الغرفة</translation>
    </message>
    <message>
        <source>%1 created and owns this chat room</source>
        <translation>أنشأ %1 غرفة الدردشة هذه ويملكها</translation>
    </message>
    <message>
        <source>Audio is currently muted.
Click to unmute</source>
        <translation>الصوت مكتوم حاليًا.
انقر لإلغاء الكتم</translation>
    </message>
    <message>
        <source>Audio is currently on.
Click to mute audio</source>
        <translation>الصوت قيد التشغيل حاليًا.
انقر لكتم الصوت</translation>
    </message>
    <message>
        <source>Send members a Virtual Gift</source>
        <translation>إرسال هدية افتراضية إلى الأعضاء</translation>
    </message>
    <message>
        <source>Setup 2-Step Verification</source>
        <translation>إعداد التحقق بخطوتين</translation>
    </message>
    <message>
        <source>ENTER YOUR PHONE NUMBER</source>
        <translation>أدخل رقم هاتفك</translation>
    </message>
    <message>
        <source>2-Step Verification Enabled!</source>
        <translation>تم تفعيل التحقق بخطوتين!</translation>
    </message>
    <message>
        <source>2-Step Verification Disabled!</source>
        <translation>تم إيقاف التحقق بخطوتين!</translation>
    </message>
    <message>
        <source>2-Step Verification Updated!</source>
        <translation>تم تحديث التحقق بخطوتين!</translation>
    </message>
    <message>
        <source>Your microphone is currently muted</source>
        <translation>الميكروفون الخاص بك مكتوم حاليًا</translation>
    </message>
    <message>
        <source>This user muted their mic</source>
        <translation>كتم هذا المستخدم الميكروفون الخاص به</translation>
    </message>
    <message>
        <source>Your Video</source>
        <translation>الفيديو الخاص بك</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>إعدادات الفيديو</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat</source>
        <translation>سيتم حذف هذه الرسالة نهائيًا من هذه الدردشة</translation>
    </message>
    <message>
        <source>This message will be permanently deleted from this chat for both you and your zul</source>
        <translation>سيتم حذف هذه الرسالة نهائيًا من هذه الدردشة لديك ولدى صديقك Zul</translation>
    </message>
    <message>
        <source>Delete Message?</source>
        <translation>حذف الرسالة؟</translation>
    </message>
    <message>
        <source>Report Content?</source>
        <translation>الإبلاغ عن المحتوى؟</translation>
    </message>
    <message>
        <source>This message will be flagged as inappropriate.</source>
        <translation>سيتم وضع علامة على هذه الرسالة على أنها غير لائقة.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>إبلاغ</translation>
    </message>
    <message>
        <source>Ignore %1?</source>
        <translation>تجاهل %1؟</translation>
    </message>
    <message>
        <source>Ignoring this user will:</source>
        <translation>سيؤدي تجاهل هذا المستخدم إلى:</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Hide their messages in public rooms</source>
        <translation>إخفاء رسائله في الغرف العامة</translation>
    </message>
    <message>
        <source>Mute their microphone</source>
        <translation>كتم الميكروفون الخاص به</translation>
    </message>
    <message>
        <source>They won’t be notified.</source>
        <translation>لن يتم إشعاره بذلك.</translation>
    </message>
    <message>
        <source>Delete ALL Messages from %1?</source>
        <translation>حذف جميع رسائل %1؟</translation>
    </message>
    <message>
        <source>This will remove all chat messages from %1 in this room. This action cannot be undone. Do you want to proceed?</source>
        <translation>سيؤدي هذا إلى إزالة جميع رسائل الدردشة من %1 في هذه الغرفة. لا يمكن التراجع عن هذا الإجراء. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>نعم، احذف</translation>
    </message>
    <message>
        <source>Clear Mic Queue</source>
        <translation>مسح قائمة انتظار الميكروفون</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the Mic Queue?</source>
        <translation>هل أنت متأكد من أنك تريد مسح قائمة انتظار الميكروفون؟</translation>
    </message>
    <message>
        <source>You can only edit one message at a time</source>
        <translation>يمكنك تعديل رسالة واحدة فقط في كل مرة</translation>
    </message>
    <message>
        <source>You will lose any unsaved changes to your message</source>
        <translation>ستفقد أي تغييرات غير محفوظة على رسالتك</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>متابعة التعديل</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Clear Chat History?</source>
        <translation>مسح سجل الدردشة؟</translation>
    </message>
    <message>
        <source>This cannot be undone</source>
        <translation>لا يمكن التراجع عن ذلك</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Adult Content Warning</source>
        <translation>تحذير من محتوى للبالغين</translation>
    </message>
    <message>
        <source>Rooms rated 18+ may show content meant for adults only. Show them anyway?</source>
        <translation>قد تعرض الغرف المصنّفة 18+ محتوى مخصصًا للبالغين فقط. هل تريد عرضها على أي حال؟</translation>
    </message>
    <message>
        <source>Follow this chat room?</source>
        <translation>متابعة غرفة الدردشة هذه؟</translation>
    </message>
    <message>
        <source>Follow this chat room to change notification settings.</source>
        <translation>تابع غرفة الدردشة هذه لتغيير إعدادات الإشعارات.</translation>
    </message>
    <message>
        <source>We are having issues on our end when trying to set the room notification level.</source>
        <translation>نواجه مشكلات من جهتنا أثناء محاولة تعيين مستوى إشعارات الغرفة.</translation>
    </message>
    <message>
        <source>You&apos;re leaving Brevont</source>
        <translation>أنت تغادر Brevont</translation>
    </message>
    <message>
        <source>Make sure you trust this site before continuing.</source>
        <translation>تأكد من أنك تثق بهذا الموقع قبل المتابعة.</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>الانتقال إلى الموقع</translation>
    </message>
    <message>
        <source>Unsafe Link Detected</source>
        <translation>تم اكتشاف رابط غير آمن</translation>
    </message>
    <message>
        <source>This URL is flagged as potentially unsafe.</source>
        <translation>تم تصنيف عنوان URL هذا على أنه قد يكون غير آمن.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>Disabling 2-step verification will remove the extra security on your account.</source>
        <translation>سيؤدي إيقاف التحقق بخطوتين إلى إزالة الحماية الإضافية من حسابك.</translation>
    </message>
    <message>
        <source>Blocked contacts will no longer be able to call you.</source>
        <translation>لن تتمكن جهات الاتصال المحظورة من الاتصال بك بعد الآن.</translation>
    </message>
    <message>
        <source>Cancel whisper</source>
        <translation>إلغاء الهمس</translation>
    </message>
    <message>
        <source>%1 went offline.</source>
        <translation>أصبح %1 غير متصل.</translation>
    </message>
    <message>
        <source>The call with %1 was lost.</source>
        <translation>انقطعت المكالمة مع %1.</translation>
    </message>
    <message>
        <source>The call was lost.</source>
        <translation>انقطعت المكالمة.</translation>
    </message>
    <message>
        <source>Bounce User</source>
        <translation>طرد المستخدم</translation>
    </message>
    <message>
        <source>View profile</source>
        <translation>عرض الملف الشخصي</translation>
    </message>
    <message>
        <source>Restrict User</source>
        <translation>تقييد المستخدم</translation>
    </message>
    <message>
        <source>List of members broadcasting live in this chat room</source>
        <translation>الأعضاء الذين يبثون مباشرة في غرفة الدردشة هذه</translation>
    </message>
    <message>
        <source>Send Message</source>
        <translation>إرسال رسالة</translation>
    </message>
    <message>
        <source>Video settings</source>
        <translation>إعدادات الفيديو</translation>
    </message>
    <message>
        <source>Stop your video</source>
        <translation>إيقاف الفيديو الخاص بك</translation>
    </message>
    <message>
        <source>Unrestrict User</source>
        <translation>إلغاء التقييد</translation>
    </message>
    <message>
        <source>Detach this video</source>
        <translation>فصل هذا الفيديو</translation>
    </message>
    <message>
        <source>Make this video larger</source>
        <translation>تكبير هذا الفيديو</translation>
    </message>
    <message>
        <source>Make this video smaller</source>
        <translation>تصغير هذا الفيديو</translation>
    </message>
    <message>
        <source>Close this video</source>
        <translation>إغلاق هذا الفيديو</translation>
    </message>
    <message>
        <source>Click to share your webcam with the room</source>
        <translation>انقر لمشاركة كاميرا الويب الخاصة بك مع الغرفة</translation>
    </message>
    <message>
        <source>View our most popular and interesting chat rooms</source>
        <translation>اعرض أشهر غرف الدردشة لدينا وأكثرها إثارة للاهتمام</translation>
    </message>
    <message>
        <source>Browse all chat rooms by category</source>
        <translation>تصفح جميع غرف الدردشة حسب الفئة</translation>
    </message>
    <message>
        <source>View chat rooms you Admin and Follow</source>
        <translation>اعرض غرف الدردشة التي تديرها وتتابعها</translation>
    </message>
    <message>
        <source>Open Download Page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>قائمة النافذة</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Leave Room</source>
        <translation>مغادرة الغرفة</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>إرسال رسالة</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>بدء البحث</translation>
    </message>
    <message>
        <source>Show Mic Menu</source>
        <translation>إظهار قائمة الميكروفون</translation>
    </message>
    <message>
        <source>Toggle Webcam</source>
        <translation>تشغيل/إيقاف كاميرا الويب</translation>
    </message>
    <message>
        <source>Show Webcam Menu</source>
        <translation>إظهار قائمة كاميرا الويب</translation>
    </message>
    <message>
        <source>Toggle Speaker</source>
        <translation>تشغيل/إيقاف السماعة</translation>
    </message>
    <message>
        <source>Show Speaker Menu</source>
        <translation>إظهار قائمة السماعة</translation>
    </message>
    <message>
        <source>Select My Text Color</source>
        <translation>اختيار لون نصي</translation>
    </message>
    <message>
        <source>Cameras not shown (no room left on the screen): %1</source>
        <translation>كاميرات لم تُعرض (لا مساحة متبقية على الشاشة): %1</translation>
    </message>
</context>
<context>
    <name>Gifts</name>
    <message>
        <source>Your text chat messages are now highlighted for %1</source>
        <translation>رسائل الدردشة النصية الخاصة بك مميّزة الآن لـ %1</translation>
    </message>
    <message>
        <source>%%user_from%% sent the room &lt;br&gt;a %%gift%%!</source>
        <translation>أرسل %%user_from%% إلى الغرفة &lt;br&gt;هدية %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a %%gift%%!</source>
        <translation>أرسل %%user_from%% إلى %%user_to%% &lt;br&gt;هدية %%gift%%!</translation>
    </message>
    <message>
        <source>%%user_from%% sent %%user_to%% &lt;br&gt;a gift!</source>
        <translation>أرسل %%user_from%% إلى %%user_to%% &lt;br&gt;هدية!</translation>
    </message>
    <message>
        <source>What&apos;s this?</source>
        <translation>ما هذا؟</translation>
    </message>
    <message>
        <source>You can say thanks by sending %%user_from%% a Virtual Gift.</source>
        <translation>يمكنك أن تشكر %%user_from%% بإرسال هدية افتراضية إليه.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <translation>إرسال هدية</translation>
    </message>
    <message>
        <source>Send a Gift to a Member</source>
        <translation>إرسال هدية إلى عضو</translation>
    </message>
    <message>
        <source>Send a Gift to the Room or a Member</source>
        <translation>إرسال هدية إلى الغرفة أو إلى عضو</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Your Credit Balance:</source>
        <translation>رصيدك:</translation>
    </message>
    <message>
        <source>Send a Gift to the Room</source>
        <translation>إرسال هدية إلى الغرفة</translation>
    </message>
    <message>
        <source>Help this room get noticed!</source>
        <translation>ساعد هذه الغرفة على لفت الانتباه!</translation>
    </message>
    <message>
        <source>Each gift gets this room closer to a new achievement level.</source>
        <translation>كل هدية تقرّب هذه الغرفة من مستوى إنجاز جديد.</translation>
    </message>
    <message>
        <source>Pick a Gift for:</source>
        <translation>اختر هدية لـ:</translation>
    </message>
    <message>
        <source>Send to Room</source>
        <translation>إرسال إلى الغرفة</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>InstantMessage</name>
    <message>
        <source>A call was started in this conversation, but it wasn&apos;t answered.</source>
        <translation>بدأت مكالمة في هذه المحادثة، لكن لم يتم الرد عليها.</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered.</source>
        <translation>بدأت مكالمة في هذه المحادثة وتم الرد عليها.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A PRIVATE ROOM.</source>
        <translation>تمت دعوتك للانضمام إلى غرفة خاصة.</translation>
    </message>
    <message>
        <source>YOU’VE BEEN INVITED TO JOIN A ROOM.</source>
        <translation>تمت دعوتك للانضمام إلى غرفة.</translation>
    </message>
    <message>
        <source>YOU BLOCKED THIS USER.</source>
        <translation>لقد حظرت هذا المستخدم.</translation>
    </message>
    <message>
        <source>THEY WILL NOT BE ABLE TO MESSAGE YOU AND YOU WON’T BE ABLE TO MESSAGE THEM.</source>
        <translation>لن يتمكن من مراسلتك ولن تتمكن من مراسلته.</translation>
    </message>
    <message>
        <source>CLICK TO UNBLOCK</source>
        <translation>انقر لإلغاء الحظر</translation>
    </message>
    <message>
        <source>Has sent you a message</source>
        <translation>أرسل إليك رسالة</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>Block member</source>
        <translation>حظر العضو</translation>
    </message>
    <message>
        <source>Want to see less messages?</source>
        <translation>هل تريد رؤية رسائل أقل؟</translation>
    </message>
    <message>
        <source>Change your privacy settings {here}</source>
        <translation>غيّر إعدادات الخصوصية {من هنا}</translation>
    </message>
    <message>
        <source>Brevont updates, special offers and announcements</source>
        <translation>تحديثات Brevont والعروض الخاصة والإعلانات</translation>
    </message>
    <message>
        <source>Incoming Image</source>
        <translation>صورة واردة</translation>
    </message>
    <message>
        <source>Incoming Sticker</source>
        <translation>ملصق وارد</translation>
    </message>
    <message>
        <source>This is the start of your IM with %1. IMs are private between the two of you. Why not start this friendship by sending %1 a Virtual Gift.</source>
        <translation>هذه بداية محادثتك مع %1. المحادثات خاصة بينكما فقط. لمَ لا تبدأ هذه الصداقة بإرسال هدية افتراضية إلى %1؟</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Attach IM</source>
        <translation>إرفاق المحادثة</translation>
    </message>
    <message>
        <source>Detach an IM</source>
        <translation>فصل المحادثة</translation>
    </message>
    <message>
        <source>Clear history</source>
        <translation>مسح السجل</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>حظر %1</translation>
    </message>
    <message>
        <source>Unblock %1</source>
        <translation>إلغاء حظر %1</translation>
    </message>
    <message>
        <source>Mute notifications for this IM</source>
        <translation>كتم إشعارات هذه المحادثة</translation>
    </message>
    <message>
        <source>Unmute notifications for this IM</source>
        <translation>إلغاء كتم إشعارات هذه المحادثة</translation>
    </message>
    <message>
        <source>Do you want to clear chat history?</source>
        <translation>هل تريد مسح سجل الدردشة؟</translation>
    </message>
    <message>
        <source>This will clear your history. This cannot be undone.</source>
        <translation>سيؤدي هذا إلى مسح سجلك. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear Chat History</source>
        <translation>مسح سجل الدردشة</translation>
    </message>
    <message>
        <source>Also clear for %1</source>
        <translation>مسح السجل لدى %1 أيضًا</translation>
    </message>
    <message>
        <source>A call was started in this conversation and answered. It lasted %1.</source>
        <translation>بدأت مكالمة في هذه المحادثة وتم الرد عليها. استمرت %1.</translation>
    </message>
</context>
<context>
    <name>PrivateAccountMessage</name>
    <message>
        <source>%1 Credits</source>
        <translation>%1 رصيد</translation>
    </message>
    <message>
        <source>Private Account</source>
        <translation>حساب خاص</translation>
    </message>
    <message>
        <source>%1 is only accepting messages from members on their Zul List.</source>
        <translation>لا يقبل %1 الرسائل إلا من الأعضاء الموجودين في قائمة Zul الخاصة به.</translation>
    </message>
    <message>
        <source>Let %1 know you would like to chat by sending them a Virtual Gift.</source>
        <translation>أخبر %1 بأنك ترغب في الدردشة بإرسال هدية افتراضية إليه.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Config files (*.brevontkv)</source>
        <translation>ملفات الإعداد (*.brevontkv)</translation>
    </message>
</context>
<context>
    <name>QTextEdit</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Sexual content</source>
        <translation>محتوى جنسي</translation>
    </message>
    <message>
        <source>Content that includes graphic sexual activity, nudity, or other types of sexual activity.</source>
        <translation>محتوى يتضمن نشاطًا جنسيًا صريحًا أو عُريًا أو أنواعًا أخرى من النشاط الجنسي.</translation>
    </message>
    <message>
        <source>Violent or repulsive content</source>
        <translation>محتوى عنيف أو مثير للاشمئزاز</translation>
    </message>
    <message>
        <source>Content that is violent, graphic, or shocking to viewers.</source>
        <translation>محتوى عنيف أو صادم أو مروّع للمشاهدين.</translation>
    </message>
    <message>
        <source>Hateful or abusive content</source>
        <translation>محتوى يحض على الكراهية أو مسيء</translation>
    </message>
    <message>
        <source>Content that promotes hatred against protected groups, abuses vulnerable individuals, or engages in cyberbullying.</source>
        <translation>محتوى يروّج للكراهية ضد الفئات المحمية أو يسيء إلى الأفراد المستضعفين أو يمارس التنمر الإلكتروني.</translation>
    </message>
    <message>
        <source>Harmful or dangerous acts</source>
        <translation>أفعال ضارة أو خطيرة</translation>
    </message>
    <message>
        <source>Content that includes acts that may result in physical harm.</source>
        <translation>محتوى يتضمن أفعالًا قد تؤدي إلى أذى جسدي.</translation>
    </message>
    <message>
        <source>Child abuse</source>
        <translation>إساءة معاملة الأطفال</translation>
    </message>
    <message>
        <source>Content that includes predatory, or abusive communications towards minors.</source>
        <translation>محتوى يتضمن تواصلًا استغلاليًا أو مسيئًا موجّهًا إلى القاصرين.</translation>
    </message>
    <message>
        <source>Promotes terrorism</source>
        <translation>يروّج للإرهاب</translation>
    </message>
    <message>
        <source>Content that is intended to recruit for terrorist attacks, or otherwise promote acts of terrorism.</source>
        <translation>محتوى يهدف إلى التجنيد لهجمات إرهابية أو الترويج لأعمال إرهابية بأي شكل آخر.</translation>
    </message>
    <message>
        <source>Spam or misleading</source>
        <translation>رسائل مزعجة أو محتوى مضلل</translation>
    </message>
    <message>
        <source>Content that is massively posted or otherwise misleading in nature.</source>
        <translation>محتوى يُنشر بكميات كبيرة أو مضلل بطبيعته.</translation>
    </message>
    <message>
        <source>Infringes my rights</source>
        <translation>ينتهك حقوقي</translation>
    </message>
    <message>
        <source>Copyright, privacy, or other legal complaints.</source>
        <translation>حقوق النشر أو الخصوصية أو غيرها من الشكاوى القانونية.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message>
        <source>Anything that is not covered above.</source>
        <translation>أي شيء غير مذكور أعلاه.</translation>
    </message>
    <message>
        <source>Report %1 Room</source>
        <translation>الإبلاغ عن الغرفة %1</translation>
    </message>
    <message>
        <source>Report %1</source>
        <translation>الإبلاغ عن %1</translation>
    </message>
    <message>
        <source>What are you reporting this room for?</source>
        <translation>ما سبب إبلاغك عن هذه الغرفة؟</translation>
    </message>
    <message>
        <source>What are you reporting this member for?</source>
        <translation>ما سبب إبلاغك عن هذا العضو؟</translation>
    </message>
    <message>
        <source>We are going to ask you a couple of questions to help us investigate your report quickly and accurately.</source>
        <translation>سنطرح عليك بعض الأسئلة لمساعدتنا في التحقيق في بلاغك بسرعة ودقة.</translation>
    </message>
    <message>
        <source>%1This screenshot%2 will be sent along with your report as evidence.</source>
        <translation>سيتم إرسال %1لقطة الشاشة هذه%2 مع بلاغك كدليل.</translation>
    </message>
    <message>
        <source>This screenshot will be sent along with your report as evidence.</source>
        <translation>سيتم إرسال لقطة الشاشة هذه مع بلاغك كدليل.</translation>
    </message>
    <message>
        <source>Close screenshot</source>
        <translation>إغلاق لقطة الشاشة</translation>
    </message>
    <message>
        <source>Tell us more</source>
        <translation>أخبرنا بالمزيد</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this user has violated our %1terms of service%2?</source>
        <translation>هل يمكنك تقديم مزيد من التفاصيل حول كيفية انتهاك هذا المستخدم %1لشروط الخدمة%2 الخاصة بنا؟</translation>
    </message>
    <message>
        <source>Could you provide more detail about how this room has violated our %1terms of service%2?</source>
        <translation>هل يمكنك تقديم مزيد من التفاصيل حول كيفية انتهاك هذه الغرفة %1لشروط الخدمة%2 الخاصة بنا؟</translation>
    </message>
    <message>
        <source>Type here...</source>
        <translation>اكتب هنا...</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>شكرًا لك!</translation>
    </message>
    <message>
        <source>We will review your complaint as soon as possible and, if we find a violation of our %1Terms of Service (TOS)%2, we will take the appropriate actions.</source>
        <translation>سنراجع شكواك في أقرب وقت ممكن، وإذا وجدنا انتهاكًا %1لشروط الخدمة%2 الخاصة بنا، فسنتخذ الإجراءات المناسبة.</translation>
    </message>
    <message>
        <source>Because we highly regard our members’ privacy, Brevont will not contact you regarding the outcome of this report.</source>
        <translation>نظرًا لحرصنا الشديد على خصوصية أعضائنا، لن يتواصل معك Brevont بشأن نتيجة هذا البلاغ.</translation>
    </message>
    <message>
        <source>You have already reported this user and our team is reviewing it.</source>
        <translation>لقد أبلغت عن هذا المستخدم بالفعل ويراجع فريقنا البلاغ.</translation>
    </message>
    <message>
        <source>You have already reported this room and our team is reviewing it.</source>
        <translation>لقد أبلغت عن هذه الغرفة بالفعل ويراجع فريقنا البلاغ.</translation>
    </message>
    <message>
        <source>Removed: %1</source>
        <translation>تمت إزالة: %1</translation>
    </message>
</context>
<context>
    <name>RoomsBrowser</name>
    <message>
        <source>Unable to join the room because the link has changed.
Please contact the room administrator for a new link.</source>
        <translation>تعذّر الانضمام إلى الغرفة لأن الرابط تغيّر.
يُرجى التواصل مع مشرف الغرفة للحصول على رابط جديد.</translation>
    </message>
    <message>
        <source>Rooms I Own</source>
        <translation>الغرف التي أملكها</translation>
    </message>
    <message>
        <source>Recently visited</source>
        <translation>تمت زيارتها مؤخرًا</translation>
    </message>
    <message>
        <source>You don’t own any rooms yet.</source>
        <translation>لا تملك أي غرف بعد.</translation>
    </message>
    <message>
        <source>You don’t admin any rooms yet.</source>
        <translation>لا تشرف على أي غرف بعد.</translation>
    </message>
    <message>
        <source>You haven’t followed any rooms yet.</source>
        <translation>لم تتابع أي غرف بعد.</translation>
    </message>
    <message>
        <source>You haven’t visited any rooms yet.</source>
        <translation>لم تزر أي غرف بعد.</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عامة</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>خاصة</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>Create a private room</source>
        <translation>إنشاء غرفة خاصة</translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation>اسم الغرفة</translation>
    </message>
    <message>
        <source>Require a password</source>
        <translation>طلب كلمة مرور</translation>
    </message>
    <message>
        <source>Only people who know the password can join your chat room.</source>
        <translation>يمكن فقط للأشخاص الذين يعرفون كلمة المرور الانضمام إلى غرفة الدردشة الخاصة بك.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Create Room</source>
        <translation>إنشاء الغرفة</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>تغيير الصورة</translation>
    </message>
    <message>
        <source>Choose photo</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Please enter a password</source>
        <translation>يُرجى إدخال كلمة مرور</translation>
    </message>
    <message>
        <source>Failed to upload room picture</source>
        <translation>تعذّر رفع صورة الغرفة</translation>
    </message>
    <message>
        <source>Failed to create room</source>
        <translation>تعذّر إنشاء الغرفة</translation>
    </message>
    <message>
        <source>Delete this room</source>
        <translation>حذف هذه الغرفة</translation>
    </message>
    <message>
        <source>Failed to delete private room</source>
        <translation>تعذّر حذف الغرفة الخاصة</translation>
    </message>
    <message>
        <source>Nothing to see here!</source>
        <translation>لا يوجد شيء هنا!</translation>
    </message>
    <message>
        <source>chat room listing page</source>
        <translation>صفحة قائمة غرف الدردشة الرئيسية</translation>
    </message>
    <message>
        <source>We cant find any chat rooms matching your search...&lt;br&gt;Create your own room [%1] or head back to our main &lt;br&gt;[%2].</source>
        <translation>لم نعثر على أي غرف دردشة تطابق بحثك...&lt;br&gt;أنشئ غرفتك الخاصة [%1] أو عُد إلى &lt;br&gt;[%2].</translation>
    </message>
    <message>
        <source>Choose a category you are interested in to find a room.</source>
        <translation>اختر فئة تهمّك للعثور على غرفة.</translation>
    </message>
    <message>
        <source>Hide Chat</source>
        <translation>إخفاء الدردشة</translation>
    </message>
    <message>
        <source>You are muted in the %ROOMNAME%. Click on the microphone icon to unmute yourself.</source>
        <translation>تم كتم صوتك في %ROOMNAME%. انقر على أيقونة الميكروفون لإلغاء الكتم.</translation>
    </message>
    <message>
        <source>The Admin has muted you in the %ROOMNAME%.</source>
        <translation>كتم المشرف صوتك في %ROOMNAME%.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>كلمة مرور غير صحيحة</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>دخول</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 user(s) currently in the room</source>
        <translation>%1 مستخدم في الغرفة حاليًا</translation>
    </message>
    <message>
        <source>Don’t show this room preview again</source>
        <translation>عدم عرض معاينة هذه الغرفة مرة أخرى</translation>
    </message>
    <message>
        <source>You are already publishing your webcam in the %1</source>
        <translation>أنت تبث كاميرا الويب بالفعل في %1</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>تم نسخ الرابط</translation>
    </message>
    <message>
        <source>Private Room</source>
        <translation>غرفة خاصة</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>ربما لاحقًا</translation>
    </message>
    <message>
        <source>Generating link</source>
        <translation>جارٍ إنشاء الرابط</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message>
        <source>Failed to load room info</source>
        <translation>تعذّر تحميل معلومات الغرفة</translation>
    </message>
    <message>
        <source>Failed to set room name</source>
        <translation>تعذّر تعيين اسم الغرفة</translation>
    </message>
    <message>
        <source>An invalid password was specified. Passwords must be between 5-12 characters long and may only contain letters and numbers.</source>
        <translation>كلمة المرور غير صالحة. يجب أن يتراوح طول كلمة المرور بين ٥ و١٢ حرفًا وأن تحتوي على أحرف وأرقام فقط.</translation>
    </message>
    <message>
        <source>Failed to delete room picture</source>
        <translation>تعذّر حذف صورة الغرفة</translation>
    </message>
    <message>
        <source>Failed to regenerate room link</source>
        <translation>تعذّر إعادة إنشاء رابط الغرفة</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>إعادة الإنشاء</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>حفظ التغييرات</translation>
    </message>
    <message>
        <source>Regenerate room link</source>
        <translation>إعادة إنشاء رابط الغرفة</translation>
    </message>
    <message>
        <source>Invite friends to this room</source>
        <translation>دعوة أصدقاء إلى هذه الغرفة</translation>
    </message>
    <message>
        <source>Copy and paste the link below into chats, emails or browsers.</source>
        <translation>انسخ الرابط أدناه والصقه في الدردشات أو رسائل البريد الإلكتروني أو المتصفحات.</translation>
    </message>
    <message>
        <source>Use the %share_icon% in the top right corner to access this link at any time.</source>
        <translation>استخدم %share_icon% في الزاوية العلوية للوصول إلى هذا الرابط في أي وقت.</translation>
    </message>
    <message>
        <source>Chat shown.
Click to hide room chat.</source>
        <translation>الدردشة معروضة.
انقر لإخفاء دردشة الغرفة.</translation>
    </message>
    <message>
        <source>Chat is hidden. You have new messages.
Click to show room chat.</source>
        <translation>الدردشة مخفية. لديك رسائل جديدة.
انقر لعرض دردشة الغرفة.</translation>
    </message>
    <message>
        <source>Chat is hidden.
Click to show room chat.</source>
        <translation>الدردشة مخفية.
انقر لعرض دردشة الغرفة.</translation>
    </message>
    <message>
        <source>Show 18+</source>
        <translation>عرض غرف 18+</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Deleting a room cannot be undone.</source>
        <translation>لا يمكن التراجع عن حذف الغرفة.</translation>
    </message>
    <message>
        <source>Yes, Delete</source>
        <translation>نعم، احذف</translation>
    </message>
    <message>
        <source>Clear history?</source>
        <translation>مسح السجل؟</translation>
    </message>
    <message>
        <source>You won’t be able to undo this.</source>
        <translation>لن تتمكن من التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Deleting pictures cannot be undone.</source>
        <translation>لا يمكن التراجع عن حذف الصور.</translation>
    </message>
    <message>
        <source>If you generate a new room link, people will no longer be able to join using the old link.</source>
        <translation>إذا أنشأت رابطًا جديدًا للغرفة، فلن يتمكن الأشخاص من الانضمام باستخدام الرابط القديم.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>You have unsaved changes</source>
        <translation>لديك تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Would you like to save or discard them?</source>
        <translation>هل تريد حفظها أم تجاهلها؟</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Join with video</source>
        <translation>الانضمام بالفيديو</translation>
    </message>
    <message>
        <source>Mute my microphone</source>
        <translation>كتم الميكروفون</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>مضغوط</translation>
    </message>
    <message>
        <source>Single Window</source>
        <translation>نافذة واحدة</translation>
    </message>
    <message>
        <source>Multi-Window</source>
        <translation>نوافذ متعددة</translation>
    </message>
    <message>
        <source>CHAT LOG</source>
        <translation>سجل الدردشة</translation>
    </message>
    <message>
        <source>CHAT FONT SCALING</source>
        <translation>حجم خط الدردشة</translation>
    </message>
    <message>
        <source>SPACE BETWEEN MESSAGE GROUPS</source>
        <translation>المسافة بين مجموعات الرسائل</translation>
    </message>
    <message>
        <source>ZUL LIST LAYOUT</source>
        <translation>تخطيط قائمة ZUL</translation>
    </message>
    <message>
        <source>WINDOW LAYOUT</source>
        <translation>تخطيط النوافذ</translation>
    </message>
    <message>
        <source>CHAT TEXT CUSTOMIZATION</source>
        <translation>تخصيص نص الدردشة</translation>
    </message>
    <message>
        <source>You haven’t blocked any members</source>
        <translation>لم تحظر أي أعضاء</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Messaging</source>
        <translation>المراسلة</translation>
    </message>
    <message>
        <source>Chat Room</source>
        <translation>غرفة الدردشة</translation>
    </message>
    <message>
        <source>Video &amp; Audio</source>
        <translation>الفيديو والصوت</translation>
    </message>
    <message>
        <source>Sound &amp; Notifications</source>
        <translation>الأصوات والإشعارات</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>ضخم</translation>
    </message>
    <message>
        <source>To know what you&apos;re going to draw,
you have to begin drawing.</source>
        <translation>لكي تعرف ما سترسمه،
عليك أن تبدأ بالرسم.</translation>
    </message>
    <message>
        <source>Fear of the unknown
is the greatest
fear of all</source>
        <translation>الخوف من المجهول
هو أعظم
المخاوف جميعًا</translation>
    </message>
    <message>
        <source>Last used status</source>
        <translation>آخر حالة مستخدمة</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>DEFAULT STATUS</source>
        <translation>الحالة الافتراضية</translation>
    </message>
    <message>
        <source>SET LANGUAGE</source>
        <translation>تعيين اللغة</translation>
    </message>
    <message>
        <source>Set my status to away after 10 mins of inactivity</source>
        <translation>تعيين حالتي إلى &quot;بعيد&quot; بعد ١٠ دقائق من عدم النشاط</translation>
    </message>
    <message>
        <source>Log me in automatically</source>
        <translation>تسجيل دخولي تلقائيًا</translation>
    </message>
    <message>
        <source>WHEN I SIGN ON, SHOW:</source>
        <translation>عند تسجيل الدخول، اعرض:</translation>
    </message>
    <message>
        <source>MICROPHONE HOTKEY</source>
        <translation>مفتاح اختصار الميكروفون</translation>
    </message>
    <message>
        <source>Start Brevont when I log in</source>
        <translation>تشغيل Brevont عند تسجيل دخولي</translation>
    </message>
    <message>
        <source>Press Ctrl or a letter</source>
        <translation>اضغط على Ctrl أو حرف</translation>
    </message>
    <message>
        <source>MESSAGING</source>
        <translation>المراسلة</translation>
    </message>
    <message>
        <source>Open conversation in new window when I double click it in my Zul List</source>
        <translation>فتح المحادثة في نافذة جديدة عند النقر عليها نقرًا مزدوجًا في قائمة Zul</translation>
    </message>
    <message>
        <source>BLUR RECEIVED IMAGES</source>
        <translation>تمويه الصور المستلمة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Non-Zuls</source>
        <translation>غير Zuls</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Who can IM me</source>
        <translation>من يمكنه مراسلتي</translation>
    </message>
    <message>
        <source>Who can Invite me</source>
        <translation>من يمكنه دعوتي</translation>
    </message>
    <message>
        <source>Who can File Transfer me</source>
        <translation>من يمكنه إرسال ملفات إليّ</translation>
    </message>
    <message>
        <source>Who can Call me</source>
        <translation>من يمكنه الاتصال بي</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>مفتوح</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Only Zuls</source>
        <translation>Zuls فقط</translation>
    </message>
    <message>
        <source>Anyone</source>
        <translation>أي شخص</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>PRIVACY LEVEL</source>
        <translation>مستوى الخصوصية</translation>
    </message>
    <message>
        <source>Notify my Zuls when I turn on my video in public rooms (except 18+ rooms)</source>
        <translation>إشعار Zuls عند تشغيل الفيديو في الغرف العامة (باستثناء غرف 18+)</translation>
    </message>
    <message>
        <source>BLOCKED MEMBERS</source>
        <translation>الأعضاء المحظورون</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Comes online</source>
        <translation>عندما يصبح أحدهم متصلًا</translation>
    </message>
    <message>
        <source>Sends me an IM</source>
        <translation>عندما يرسل إليّ أحدهم رسالة</translation>
    </message>
    <message>
        <source>Sends me a file</source>
        <translation>عندما يرسل إليّ أحدهم ملفًا</translation>
    </message>
    <message>
        <source>One of my highlighted words is used</source>
        <translation>عندما يستخدم أحدهم إحدى كلماتي المميّزة</translation>
    </message>
    <message>
        <source>Play IM sounds</source>
        <translation>تشغيل أصوات المحادثات</translation>
    </message>
    <message>
        <source>Play sound when I receive an IM message</source>
        <translation>تشغيل صوت عند تلقي رسالة</translation>
    </message>
    <message>
        <source>Play sound when a zul comes online</source>
        <translation>تشغيل صوت عندما يتصل أحد Zuls</translation>
    </message>
    <message>
        <source>Play sound when a zul goes offline</source>
        <translation>تشغيل صوت عندما يقطع أحد Zuls الاتصال</translation>
    </message>
    <message>
        <source>Play sound when one of my highlighted words is used</source>
        <translation>تشغيل صوت عند استخدام إحدى كلماتي المميّزة</translation>
    </message>
    <message>
        <source>Stop all sounds when in a chat room</source>
        <translation>إيقاف جميع الأصوات عندما أكون في غرفة دردشة</translation>
    </message>
    <message>
        <source>Mute mention notifications</source>
        <translation>كتم إشعارات الإشارات</translation>
    </message>
    <message>
        <source>SOUND &amp; NOTIFICATIONS</source>
        <translation>الأصوات والإشعارات</translation>
    </message>
    <message>
        <source>SHOW A NOTIFICATION WINDOW WHEN SOMEONE</source>
        <translation>إظهار نافذة إشعار في الحالات التالية</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>NOTIFICATIONS</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>APPEARANCE</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Hide avatars</source>
        <translation>إخفاء الصور الرمزية</translation>
    </message>
    <message>
        <source>Use default settings</source>
        <translation>استخدام الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>My text color</source>
        <translation>لون النص الخاص بي</translation>
    </message>
    <message>
        <source>Show incoming messages in black</source>
        <translation>عرض الرسائل الواردة باللون الأسود</translation>
    </message>
    <message>
        <source>CHAT ROOM</source>
        <translation>غرفة الدردشة</translation>
    </message>
    <message>
        <source>DETACHED VIDEO WINDOW SIZE</source>
        <translation>حجم نافذة الفيديو المنفصلة</translation>
    </message>
    <message>
        <source>Auto start my video when I enter chat rooms</source>
        <translation>تشغيل الفيديو الخاص بي تلقائيًا عند دخول غرف الدردشة</translation>
    </message>
    <message>
        <source>Automatically show videos when I join a chat room</source>
        <translation>عرض الفيديوهات تلقائيًا عند انضمامي إلى غرفة دردشة</translation>
    </message>
    <message>
        <source>Notify me if I am talking while muted</source>
        <translation>تنبيهي إذا كنت أتحدث والميكروفون مكتوم</translation>
    </message>
    <message>
        <source>Room audio muted by default</source>
        <translation>كتم صوت الغرفة افتراضيًا</translation>
    </message>
    <message>
        <source>Auto view Zuls where possible</source>
        <translation>مشاهدة Zuls تلقائيًا حيثما أمكن</translation>
    </message>
    <message>
        <source>NUMBER OF VIDEOS TO SHOW WHEN YOU JOIN A ROOM</source>
        <translation>عدد الفيديوهات المعروضة عند الانضمام إلى غرفة</translation>
    </message>
    <message>
        <source>FEED FILTER</source>
        <translation>عامل تصفية الموجز</translation>
    </message>
    <message>
        <source>Someone views my webcam</source>
        <translation>عندما يشاهد أحدهم كاميرا الويب الخاصة بي</translation>
    </message>
    <message>
        <source>Someone starts their webcam</source>
        <translation>عندما يشغّل أحدهم كاميرا الويب الخاصة به</translation>
    </message>
    <message>
        <source>Someone enters the chat room</source>
        <translation>عندما يدخل أحدهم غرفة الدردشة</translation>
    </message>
    <message>
        <source>Someone exits the chat room</source>
        <translation>عندما يغادر أحدهم غرفة الدردشة</translation>
    </message>
    <message>
        <source>Someone follows the room</source>
        <translation>عندما يتابع أحدهم الغرفة</translation>
    </message>
    <message>
        <source>HIGHLIGHT WORDS</source>
        <translation>الكلمات المميّزة</translation>
    </message>
    <message>
        <source>Words you enter below will be highlighted in the chat room text. Separate words with commas, words are not case sensitive.</source>
        <translation>سيتم تمييز الكلمات التي تدخلها أدناه في نص غرفة الدردشة. افصل بين الكلمات بفواصل، ولا يُفرَّق بين الأحرف الكبيرة والصغيرة.</translation>
    </message>
    <message>
        <source>Enter words here...</source>
        <translation>أدخل الكلمات هنا...</translation>
    </message>
    <message>
        <source>You haven&apos;t followed any members</source>
        <translation>لم تتابع أي أعضاء بعد</translation>
    </message>
    <message>
        <source>LIVE NOTIFICATIONS</source>
        <translation>إشعارات البث المباشر</translation>
    </message>
    <message>
        <source>Notify me when my Zuls are LIVE</source>
        <translation>تنبيهي عندما تكون Zuls الخاصة بي في بث مباشر</translation>
    </message>
    <message>
        <source>ZULS LIVE NOTIFICATIONS</source>
        <translation>إشعارات البث المباشر لـ ZULS</translation>
    </message>
    <message>
        <source>DESELECT ALL ZULS</source>
        <translation>إلغاء تحديد جميع ZULS</translation>
    </message>
    <message>
        <source>SELECT ALL ZULS</source>
        <translation>تحديد جميع ZULS</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION</source>
        <translation>التحقق بخطوتين</translation>
    </message>
    <message>
        <source>If you log in from an unrecognized device, service or application, we’ll ask for your verification code to keep your account safe.</source>
        <translation>إذا سجّلت الدخول من جهاز أو خدمة أو تطبيق غير معروف، فسنطلب منك رمز التحقق للحفاظ على أمان حسابك.</translation>
    </message>
    <message>
        <source>Set up 2-Step Verification</source>
        <translation>إعداد التحقق بخطوتين</translation>
    </message>
    <message>
        <source>2-STEP VERIFICATION IS ENABLED</source>
        <translation>التحقق بخطوتين مُفعّل</translation>
    </message>
    <message>
        <source>A verification code will be sent to your phone when you log in</source>
        <translation>سيتم إرسال رمز تحقق إلى هاتفك عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Change Phone Number</source>
        <translation>تغيير رقم الهاتف</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Phone number: %1</source>
        <translation>رقم الهاتف: %1</translation>
    </message>
    <message>
        <source>VIDEO &amp; AUDIO</source>
        <translation>الفيديو والصوت</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Display members achievement level over videos</source>
        <translation>عرض مستوى إنجاز الأعضاء فوق الفيديوهات</translation>
    </message>
    <message>
        <source>Display recent gifts over videos</source>
        <translation>عرض الهدايا الأخيرة فوق الفيديوهات</translation>
    </message>
    <message>
        <source>MICROPHONE</source>
        <translation>الميكروفون</translation>
    </message>
    <message>
        <source>Optimize for Music</source>
        <translation>تحسين للموسيقى</translation>
    </message>
    <message>
        <source>SPEAKER</source>
        <translation>مكبّر الصوت</translation>
    </message>
    <message>
        <source>PRIVATE ROOMS</source>
        <translation>الغرف الخاصة</translation>
    </message>
    <message>
        <source>WHEN JOINING A PRIVATE ROOM</source>
        <translation>عند الانضمام إلى غرفة خاصة</translation>
    </message>
    <message>
        <source>Always show video preview before joining a room</source>
        <translation>عرض معاينة الفيديو دائمًا قبل الانضمام إلى غرفة</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>أزرق ملكي</translation>
    </message>
    <message>
        <source>Deep Purple</source>
        <translation>أرجواني داكن</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>أزرق مخضر</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>أزرق سماوي</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>أخضر غابي</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Emerald Green</source>
        <translation>أخضر زمردي</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>أخضر ليموني</translation>
    </message>
    <message>
        <source>Bright Green</source>
        <translation>أخضر زاهٍ</translation>
    </message>
    <message>
        <source>Crimson Red</source>
        <translation>أحمر قرمزي</translation>
    </message>
    <message>
        <source>Berry Pink</source>
        <translation>وردي توتي</translation>
    </message>
    <message>
        <source>Burnt Orange</source>
        <translation>برتقالي محروق</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>مرجاني</translation>
    </message>
    <message>
        <source>Golden Yellow</source>
        <translation>أصفر ذهبي</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>أزرق كحلي</translation>
    </message>
    <message>
        <source>Dark Plum</source>
        <translation>برقوقي داكن</translation>
    </message>
    <message>
        <source>Mauve</source>
        <translation>بنفسجي فاتح</translation>
    </message>
    <message>
        <source>Taupe</source>
        <translation>رمادي بني</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>بيج</translation>
    </message>
    <message>
        <source>Black (Default)</source>
        <translation>أسود (افتراضي)</translation>
    </message>
    <message>
        <source>Unknown color</source>
        <translation>لون غير معروف</translation>
    </message>
    <message>
        <source>Off while a local configuration file is in use</source>
        <translation>معطّل ما دام ملف إعدادات محلي قيد الاستخدام</translation>
    </message>
</context>
<context>
    <name>Sliders</name>
    <message>
        <source>%1 sent you a room invite.</source>
        <translation>أرسل إليك %1 دعوة إلى غرفة.</translation>
    </message>
    <message>
        <source>%1 mentioned you in %2</source>
        <translation>أشار إليك %1 في %2</translation>
    </message>
    <message>
        <source>%1 was just typed in %2</source>
        <translation>تمت كتابة &quot;%1&quot; للتو في %2</translation>
    </message>
    <message>
        <source>Join Room</source>
        <translation>الانضمام إلى الغرفة</translation>
    </message>
    <message>
        <source>%1 sent you a %2!</source>
        <translation>أرسل إليك %1 هدية %2!</translation>
    </message>
    <message>
        <source>is now online</source>
        <translation>أصبح متصلًا الآن</translation>
    </message>
    <message>
        <source>%1 is LIVE</source>
        <translation>%1 في بث مباشر</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>في %1</translation>
    </message>
    <message>
        <source>A room you follow is open</source>
        <translation>غرفة تتابعها مفتوحة الآن</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>معرفة المزيد</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Brevont does not start until the file is mended, put back or no longer named.</source>
        <translation>لن يبدأ Brevont حتى يتم إصلاح الملف أو إعادته أو تغيير اسمه.</translation>
    </message>
    <message>
        <source>Your settings file was damaged. Brevont started a new one with the settings it could read; the damaged file is kept as %1.</source>
        <translation>كان ملف إعداداتك تالفًا. بدأ Brevont ملفًا جديدًا بالإعدادات التي تمكّن من قراءتها؛ وتم الاحتفاظ بالملف التالف باسم %1.</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Open my Room</source>
        <translation>فتح غرفتي</translation>
    </message>
    <message>
        <source>Edit my Room</source>
        <translation>تعديل غرفتي</translation>
    </message>
    <message>
        <source>Hide Brevont</source>
        <translation>إخفاء Brevont</translation>
    </message>
    <message>
        <source>Show Brevont</source>
        <translation>إظهار Brevont</translation>
    </message>
    <message>
        <source>Show Admin Console</source>
        <translation>عرض وحدة تحكم المشرف</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>التفضيلات...</translation>
    </message>
    <message>
        <source>Account Info...</source>
        <translation>معلومات الحساب...</translation>
    </message>
    <message>
        <source>Upgrade Account</source>
        <translation>ترقية الحساب</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Create a New Nickname</source>
        <translation>إنشاء اسم مستعار جديد</translation>
    </message>
    <message>
        <source>App</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Close Conversation</source>
        <translation>إغلاق المحادثة</translation>
    </message>
    <message>
        <source>Set Custom Message</source>
        <translation>تعيين رسالة مخصصة</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>تعديل الملف الشخصي</translation>
    </message>
    <message>
        <source>Change Status</source>
        <translation>تغيير الحالة</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Use Compact Mode</source>
        <translation>استخدام الوضع المضغوط</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Add a New Zul</source>
        <translation>إضافة Zul جديد</translation>
    </message>
    <message>
        <source>Block this Member</source>
        <translation>حظر هذا العضو</translation>
    </message>
    <message>
        <source>Add this Member as a Zul</source>
        <translation>إضافة هذا العضو كـ Zul</translation>
    </message>
    <message>
        <source>Delete Zul</source>
        <translation>حذف Zul</translation>
    </message>
    <message>
        <source>Manage blocked Zuls</source>
        <translation>إدارة Zuls المحظورين</translation>
    </message>
    <message>
        <source>Send a Virtual Gift</source>
        <translation>إرسال هدية افتراضية</translation>
    </message>
    <message>
        <source>Zuls</source>
        <translation>Zuls</translation>
    </message>
    <message>
        <source>Search Rooms</source>
        <translation>البحث عن غرف</translation>
    </message>
    <message>
        <source>Featured</source>
        <translation>مميزة</translation>
    </message>
    <message>
        <source>All Rooms</source>
        <translation>جميع الغرف</translation>
    </message>
    <message>
        <source>My Rooms</source>
        <translation>غرفي</translation>
    </message>
    <message>
        <source>Create Private Chat Room</source>
        <translation>إنشاء غرفة دردشة خاصة</translation>
    </message>
    <message>
        <source>Discover</source>
        <translation>اكتشاف</translation>
    </message>
    <message>
        <source>Restrict all Members</source>
        <translation>تقييد جميع الأعضاء</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>مشرف</translation>
    </message>
    <message>
        <source>My Brevont</source>
        <translation>Brevont الخاص بي</translation>
    </message>
    <message>
        <source>Go to Support Site</source>
        <translation>الانتقال إلى موقع الدعم</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message>
        <source>About Brevont</source>
        <translation>حول Brevont</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>Exit Brevont</source>
        <translation>الخروج من Brevont</translation>
    </message>
</context>
<context>
    <name>UsernameWidget</name>
    <message>
        <source>%1 Badge</source>
        <translation>شارة %1</translation>
    </message>
</context>
<context>
    <name>WebcamRequiredMessage</name>
    <message>
        <source>Webcam required Chat Room</source>
        <translation>غرفة دردشة تتطلب كاميرا الويب</translation>
    </message>
    <message>
        <source>The owner of this chat room requires that everyone turns on their webcam…</source>
        <translation>يشترط مالك غرفة الدردشة هذه أن يشغّل الجميع كاميرا الويب…</translation>
    </message>
    <message>
        <source>Start Webcam</source>
        <translation>تشغيل كاميرا الويب</translation>
    </message>
    <message>
        <source>Exit Room</source>
        <translation>الخروج من الغرفة</translation>
    </message>
    <message>
        <source>Turning your webcam off will exit this chat room.</source>
        <translation>سيؤدي إيقاف تشغيل كاميرا الويب إلى خروجك من غرفة الدردشة هذه.</translation>
    </message>
    <message>
        <source>Are you sure you would like to turn off your webcam and exit?</source>
        <translation>هل أنت متأكد من أنك تريد إيقاف تشغيل كاميرا الويب والخروج؟</translation>
    </message>
    <message>
        <source>Keep webcam on</source>
        <translation>إبقاء كاميرا الويب قيد التشغيل</translation>
    </message>
    <message>
        <source>Yes, Exit</source>
        <translation>نعم، خروج</translation>
    </message>
</context>
<context>
    <name>diduda::LineEdit</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
</TS>
