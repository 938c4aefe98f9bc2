/*
 * Runs an event-loop handler inside one UserAction scope, shows any exception it throws in a
 * critical box, and then shows the refusal text, if any, that ending the scope returns.
 */
#include "platform/HandlerCall.h"

#include "platform/MsgBox.h"
#include "platform/UserAction.h"

#include <QString>

#include <exception>

namespace {

void tell(const QString& text)
{
    MsgBox::show(text, MsgBox::OKOnly, QStringLiteral("Brevan Quenro"), MsgBox::Critical);
}

} // namespace

void HandlerCall::fromEventLoop(const std::function<void()>& handler)
{
    if (!handler)
        return;
    QString refusal;
    {
        UserAction::Scope action;
        // Within a refused action no box is shown: its one box follows.
        try {
            handler();
        } catch (const std::exception& e) {
            tell(QString::fromUtf8(e.what()));
        } catch (...) {
            // Exceptions that are not std::exception get a fixed text.
            tell(QStringLiteral("Unexpected error"));
        }
        // The refusal is read before the scope is destroyed and told only after it closes.
        refusal = action.end();
    }
    if (!refusal.isEmpty())
        tell(refusal);
}
