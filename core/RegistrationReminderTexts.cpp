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
                "لا تنسَ التسجيل! أنت على بُعد ثوانٍ من التعرّف على أصدقاء جدد! أصدقاؤك الجدد يشتاقون إليك"),
            QStringLiteral("أصدقاؤك الجدد يشتاقون إليك"),
            QStringLiteral("لا تنسَ التسجيل! أنت على بُعد ثوانٍ من مشاهدة فيديوهات مباشرة!"),
            QStringLiteral("هل نسيت أصدقاءك الجدد على Brevont؟ سجّل الآن!"),
            QStringLiteral("ملايين الأشخاص ينتظرون الدردشة معك الآن!"),
            QStringLiteral("ماذا تنتظر؟ أصدقاؤك الجدد هنا!"),
            QStringLiteral("أنت تفوّت فيديوهات مباشرة رائعة! اضغط لتبدأ المشاهدة الآن!"),
            QStringLiteral("هل فقدناك؟ أنت على بُعد ثوانٍ من التعرّف على أصدقاء جدد!"),
        } },
    { QLocale::German,
        {
            QStringLiteral("Vergiss nicht, dich zu registrieren! Du bist nur Sekunden davon entfernt, neue "
                           "Freunde kennenzulernen!"),
            QStringLiteral("Deine neuen Freunde vermissen dich"),
            QStringLiteral(
                "Vergiss nicht, dich zu registrieren! Du bist nur Sekunden von Live-Videos entfernt!"),
            QStringLiteral("Hast du deine neuen Freunde auf Brevont vergessen? Registriere dich jetzt!"),
            QStringLiteral("Millionen Menschen warten darauf, jetzt mit dir zu chatten!"),
            QStringLiteral("Worauf wartest du noch? Deine neuen Freunde sind HIER!"),
            QStringLiteral("Dir entgehen großartige Live-Videos! Tippe, um JETZT zuzuschauen!"),
            QStringLiteral(
                "Haben wir dich verloren? Du bist nur Sekunden davon entfernt, neue Freunde kennenzulernen!"),
        } },
    { QLocale::French,
        {
            QStringLiteral("N'oubliez pas de vous inscrire ! Vous êtes à quelques secondes de rencontrer de "
                           "nouveaux amis !"),
            QStringLiteral("Vos nouveaux amis pensent à vous"),
            QStringLiteral("N'oubliez pas de vous inscrire ! Vous êtes à quelques secondes de regarder des "
                           "vidéos en direct !"),
            QStringLiteral("Avez-vous oublié vos nouveaux amis sur Brevont ? Inscrivez-vous maintenant !"),
            QStringLiteral("Des millions de personnes attendent de discuter avec vous maintenant !"),
            QStringLiteral("Qu'attendez-vous ? Vos nouveaux amis sont ICI !"),
            QStringLiteral(
                "Vous manquez des vidéos en direct incroyables ! Touchez pour regarder MAINTENANT !"),
            QStringLiteral(
                "Vous nous avez quittés ? Vous êtes à quelques secondes de rencontrer de nouveaux amis !"),
        } },
    { QLocale::Vietnamese,
        {
            QStringLiteral("Đừng quên đăng ký! Chỉ vài giây nữa là bạn có thể gặp gỡ những người bạn mới!"),
            QStringLiteral("Những người bạn mới đang nhớ bạn"),
            QStringLiteral("Đừng quên đăng ký! Chỉ vài giây nữa là bạn có thể xem video trực tiếp!"),
            QStringLiteral("Bạn đã quên những người bạn mới trên Brevont rồi sao? Đăng ký ngay!"),
            QStringLiteral("Hàng triệu người đang chờ trò chuyện với bạn ngay bây giờ!"),
            QStringLiteral("Bạn còn chờ gì nữa? Những người bạn mới đang ở ĐÂY!"),
            QStringLiteral("Bạn đang bỏ lỡ những video trực tiếp tuyệt vời! Chạm để xem NGAY!"),
            QStringLiteral(
                "Chúng tôi mất bạn rồi sao? Chỉ vài giây nữa là bạn có thể gặp gỡ những người bạn mới!"),
        } },
};

} // namespace

QStringList registrationReminderTexts(QLocale::Language language)
{
    return reminderTexts.value(language, reminderTexts.value(QLocale::English));
}

} // namespace core
