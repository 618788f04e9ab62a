/*
 * Sends two focus updates and one foreign event through the Bus and checks that the values arrive
 * in order under the fixed event number. The receiver looks at the type before it casts, since
 * events of other types reach it as well.
 */
#include "core/events/FocusUpdate.h"
#include "core/events/Bus.h"

#include <gtest/gtest.h>

#include <QObject>

namespace focusupdatetest {

// Reads the value only from events of the focus type, as the receivers do.
class FocusReceiver : public QObject
{
public:
    QVector<int> values;
    int others = 0;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == core::events::FocusUpdate::kType)
            values.append(static_cast<core::events::FocusUpdate*>(e)->value());
        else if (e->type() >= QEvent::User)
            ++others;
        return QObject::event(e);
    }
};

TEST(FocusUpdate, TravelsThroughTheBusWithItsValue)
{
    core::events::Bus::init();
    FocusReceiver receiver;
    core::events::Bus::subscribe(&receiver);
    core::events::Bus::send(new core::events::FocusUpdate(1));
    core::events::Bus::send(new core::events::FocusUpdate(0));
    // Another number than the focus type, so it has to raise the counter and leave the values
    // alone.
    core::events::Bus::send(new QEvent(static_cast<QEvent::Type>(2007)));
    core::events::Bus::unsubscribe(&receiver);
    core::events::Bus::teardown();
    EXPECT_EQ(int(core::events::FocusUpdate::kType), 2006);
    EXPECT_EQ(receiver.values, QVector<int>({ 1, 0 }));
    EXPECT_EQ(receiver.others, 1);
}

} // namespace focusupdatetest
