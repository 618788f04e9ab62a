/*
 * Looks up a fixed table of sign-up reminders by UI language and falls back to the English list
 * for a language the table lacks. The table is a constant, built during static initialisation and
 * only read after that, so calls leave no state behind. Its lists run in parallel, so a text
 * added, removed or moved in one list needs the same change at the same position in all the
 * others.
 */
#include "core/RegistrationReminderTexts.h"

#include <QMap>

namespace core {

namespace {

// Position n of every list renders English text n.
const QMap<QLocale::Language, QStringList> reminderTexts = {
    { QLocale::English,
        {
            QStringLiteral("Don't forget to register! You're seconds away from meeting new friends!"),
            QStringLiteral("Your new friends miss you"),
            QStringLiteral("Don't forget to register! You're seconds away from watching live videos!"),
            QStringLiteral("Did you forget about your new friends on Brevont? Register now!"),
            QStringLiteral("Millions of people are waiting to chat with you now!"),
            QStringLiteral("What are you waiting for? Your new friends are HERE!"),
            QStringLiteral("You're missing out on some amazing live videos! Tap to start watching NOW!"),
            QStringLiteral("Did we lose you? You're seconds away from meeting new friends!"),
        } },
    { QLocale::Arabic,
        {
            QStringLiteral(
                "لا تنس التسجيل! أنت على بعد ثوانٍ قليلة من مقابلة أصدقاء جدد! أصدقاؤك الجدد مشتاقون إليك!"),
            QStringLiteral("أصدقاؤك الجدد مشتاقون إليك!"),
            QStringLiteral("لا تنس التسجيل! أنت على بعد ثوانٍ قليلة من مشاهدة فيديوهات مباشرةً!"),
            QStringLiteral("هل نسيت أصدقاؤك الجدد على Brevont؟ سجل الآن!"),
            QStringLiteral("الملايين من الأشخاص ينتظرون الدردشة معك الآن!"),
            QStringLiteral("ماذا تنتظر؟ أصدقاؤك الجدد موجودين هنا!"),
            QStringLiteral("تعال واستمتع بمشاهدة فيديوهات مباشرة رائعة! اضغط لبدء"),
            QStringLiteral("هل ستتركنا؟ أنت على بعد ثوانٍ قليلة من مقابلة أصدقاء جدد!"),
        } },
    { QLocale::German,
        {
            QStringLiteral("Vergiss nicht, dich zu registrieren! In nur wenigen Sekunden kannst du neue "
                           "Freunde kennenlernen!"),
            QStringLiteral("Deine neuen Freunde vermissen dich!"),
            QStringLiteral("Vergiss nicht, dich zu registrieren! In nur wenigen Sekunden kannst du "
                           "Live-Videos schauen!"),
            QStringLiteral("Hast du deine neuen Freunde bei Brevont vergessen? Registriere dich jetzt!"),
            QStringLiteral("Millionen Menschen warten darauf, jetzt gleich mit dir zu chatten!"),
            QStringLiteral("Worauf wartest du noch? Deine neuen Freunde sind HIER!"),
            QStringLiteral(
                "Du verpasst einige fantastische Live-Videos! Tippe hier, um sie JETZT zu schauen!"),
            QStringLiteral(
                "Haben wir dich verloren? In nur wenigen Sekunden kannst du neue Freunde treffen!"),
        } },
    { QLocale::French,
        {
            QStringLiteral("N'oubliez pas de vous inscrire ! Vous n'êtes qu'à quelques secondes de "
                           "rencontrer de nouveaux amis !"),
            QStringLiteral("Vous manquez à vos nouveaux amis !"),
            QStringLiteral("N'oubliez pas de vous inscrire ! Vous êtes à quelques secondes de regarder des "
                           "vidéos en direct !"),
            QStringLiteral("Vous avez oublié vos nouveaux amis sur Brevont ? Inscrivez-vous maintenant !"),
            QStringLiteral("Des millions de personnes vous attendent pour discuter !"),
            QStringLiteral("Qu'est-ce que vous attendez ? Vos nouveaux amis sont ICI !"),
            QStringLiteral("Vous passez à côté d'incroyables vidéos en direct ! Appuyez pour commencer à "
                           "regarder MAINTENANT !"),
            QStringLiteral(
                "On vous a perdu ? Vous n'êtes qu'à quelques secondes de rencontrer de nouveaux amis !"),
        } },
    { QLocale::Vietnamese,
        {
            QStringLiteral(
                "Đừng quên đăng ký nhé! Chỉ còn vài giây nữa là bạn được gặp những người bạn mới rồi!"),
            QStringLiteral("Những người bạn mới của bạn rất nhớ bạn!"),
            QStringLiteral("Đừng quên đăng ký! Chỉ còn vài giây nữa là bạn có thể xem các video trực tiếp!"),
            QStringLiteral("Bạn có quên những người bạn mới của mình trên Brevont không? Đăng ký ngay nhé!"),
            QStringLiteral("Hàng triệu người đang chờ được trò chuyện với bạn ngay lúc này!"),
            QStringLiteral("Bạn còn chần chừ gì nữa? Những người bạn mới của bạn đang ở NGAY ĐÂY!"),
            QStringLiteral("Bạn đang bỏ lỡ một số video trực tiếp rất tuyệt đấy! Nhấn để bắt đầu xem NGAY!"),
            QStringLiteral(
                "Bạn muốn rời đi sao? Chỉ còn vài giây nữa là bạn được gặp những người bạn mới rồi đấy!"),
        } },
};

} // namespace

// Takes the language alone, so the territory plays no part: Austrian and Swiss German locales both
// report QLocale::German and get the same list. The caller receives its own QStringList; Qt shares
// the data until one side is changed, so returning by value is cheap and editing the result leaves
// the table as it was. Do not call this from a static initialiser in another source file: the
// order between files is not fixed, and the table may not be built yet.
QStringList registrationReminderTexts(QLocale::Language language)
{
    // QMap::value returns its second argument when the key is absent: QLocale::French is found and
    // gives the French list, while QLocale::Italian is not and gives the English one. The English
    // lookup is an argument, so it runs on every call, even when its result is not used. It has no
    // fallback of its own: without the English entry an unlisted language would get an empty list,
    // so that entry must stay.
    return reminderTexts.value(language, reminderTexts.value(QLocale::English));
}

} // namespace core
