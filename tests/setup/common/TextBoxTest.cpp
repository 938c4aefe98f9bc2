#include "platform/UserAction.h"
#include "setup/common/TextBox.h"
#include "support/QStringPrinter.h"

#include <memory>

#include <gtest/gtest.h>

// Within a user action a box shows the text it holds when the action waits for
// the user or ends; outside any action at once. A box gone meanwhile is none.
TEST(TextBoxTest, ShowsItsLastTextWhenTheActionWaitsOrEnds)
{
    TextBox box;
    box.setText("first\r\nline");
    EXPECT_EQ(box.toPlainText(), "first\nline");
    {
        UserAction::Scope action;
        auto gone = std::make_unique<TextBox>();
        gone->setText("pending");
        box.setText("second");
        box.setText("third");
        gone.reset();
        UserAction::waits();
        EXPECT_EQ(box.toPlainText(), "third");
        box.setText("fourth");
        EXPECT_EQ(box.text(), "fourth");
    }
    EXPECT_EQ(box.toPlainText(), "fourth");
}
