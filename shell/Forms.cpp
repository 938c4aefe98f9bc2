/*
 * Keeps one registry of form factories and live forms by name. get creates and loads a form on
 * first use, and unload runs its Unload and Terminate and removes it. While a UserAction runs,
 * unloaded forms are held rather than deleted, so entries() and putBack() can restore the set of
 * forms when the action is refused, and destroyUnloaded() deletes them once it ends. Forms are
 * held through QPointer, and entries whose form was destroyed elsewhere are pruned by find and
 * loaded.
 */
#include "shell/Forms.h"

#include "platform/UserAction.h"
#include "shell/Form.h"
#include "shell/ProgramSnapshot.h"

#include <QHash>
#include <QMdiArea>
#include <QPointer>

#include <exception>
#include <utility>

namespace {

struct Registry {
    QHash<QString, Forms::Factory> factories;
    // Insertion order, so unloading everything goes newest first.
    QList<QPair<QString, QPointer<Form>>> instances;
    // Unloaded in the user action that runs: destroyed when it ends, or back
    // where it is refused.
    QList<QPointer<Form>> unloaded;
    // Null until setMdiArea is called, and again once that area is destroyed.
    QPointer<QMdiArea> area;
};

Registry& registry()
{
    static Registry r;
    return r;
}

int indexOf(const QString& name)
{
    const auto& list = registry().instances;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].first == name)
            return i;
    return -1;
}

} // namespace

void Forms::registerForm(const QString& name, Factory factory)
{
    // Where there are forms, a refused user action puts them back as they were.
    ProgramSnapshot::install();
    registry().factories.insert(name, std::move(factory));
}

bool Forms::isRegistered(const QString& name)
{
    return registry().factories.contains(name);
}

// Only the first entry with the name is checked; a dead pointer there is removed and reported as
// not loaded.
Form* Forms::find(const QString& name)
{
    auto& list = registry().instances;
    const int i = indexOf(name);
    if (i < 0)
        return nullptr;
    if (list[i].second.isNull()) {
        list.removeAt(i);
        return nullptr;
    }
    return list[i].second.data();
}

bool Forms::isLoaded(const QString& name)
{
    return find(name) != nullptr;
}

// A name with no factory returns null rather than throwing. A failing Load unloads the half-loaded
// form and then rethrows.
Form* Forms::get(const QString& name)
{
    if (Form* existing = find(name))
        return existing;
    const auto it = registry().factories.constFind(name);
    if (it == registry().factories.cend())
        return nullptr;
    Form* form = (*it)();
    // Registered before its Load runs: Load may refer to the form itself.
    registry().instances.append({name, QPointer<Form>(form)});
    try {
        form->Form_Load();
    } catch (...) {
        unload(name);
        throw;
    }
    return form;
}

void Forms::unload(const QString& name)
{
    Form* form = find(name);
    if (!form)
        return;
    bool cancel = false;
    std::exception_ptr failure;
    // No drop its own unload causes may close it again.
    const std::optional<Form::Subject> subject = form->subject();
    form->forgetSubject();
    try {
        form->Form_Unload(cancel);
    } catch (...) {
        // A failing Unload still closes the form; the failure goes to the caller.
        failure = std::current_exception();
        cancel = false;
    }
    // The subject is put back through setSubject, so it takes a fresh opened number and counts as
    // opened last.
    if (cancel) {
        if (subject)
            form->setSubject(subject->stage, subject->axis, subject->throughForm);
        return;
    }
    // The form leaves the list before Terminate runs, so isLoaded already reports false during
    // Terminate.
    const int i = indexOf(name);
    if (i >= 0)
        registry().instances.removeAt(i);
    form->Form_Terminate();
    form->Hide();
    if (UserAction::running())
        registry().unloaded.append(form);
    else
        form->deleteLater();
    if (failure)
        std::rethrow_exception(failure);
}

// Pruning runs backwards so that removeAt does not skip the entry after a removed one; the result
// lists forms oldest first.
QList<Form*> Forms::loaded()
{
    QList<Form*> out;
    auto& list = registry().instances;
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i].second.isNull())
            list.removeAt(i);
    for (const auto& entry : list)
        out.append(entry.second.data());
    return out;
}

void Forms::setMdiArea(QMdiArea* area)
{
    registry().area = area;
}

QMdiArea* Forms::mdiArea()
{
    return registry().area.data();
}

// Each round unloads the newest form. A form that refuses is removed and deleted without
// Terminate, so every round shrinks the list and the loop ends.
void Forms::unloadAll()
{
    while (true) {
        const QList<Form*> forms = loaded();
        if (forms.isEmpty())
            break;
        const QString name = forms.last()->Name();
        unload(name);
        if (isLoaded(name)) {
            // A form that refuses to unload is dropped all the same.
            const int i = indexOf(name);
            if (i >= 0) {
                QPointer<Form> f = registry().instances[i].second;
                registry().instances.removeAt(i);
                if (f)
                    f->deleteLater();
            }
        }
    }
}

QList<Forms::Entry> Forms::entries()
{
    QList<Entry> out;
    for (const auto& [name, form] : registry().instances)
        if (form)
            out.append({name, form});
    return out;
}

// Forms loaded now but absent from kept are hidden and deleted. Kept forms are listed again in
// kept's order and taken out of unloaded, so destroyUnloaded does not delete them.
void Forms::putBack(const QList<Entry>& kept)
{
    auto& r = registry();
    QList<QPointer<Form>> keptForms;
    for (const Entry& entry : kept)
        keptForms.append(entry.form);
    for (const auto& [name, form] : std::as_const(r.instances))
        if (form && !keptForms.contains(form)) {
            form->forgetSubject();
            form->Hide();
            form->deleteLater();
        }
    r.instances.clear();
    for (const Entry& entry : kept)
        if (entry.form) {
            r.instances.append({entry.name, entry.form});
            r.unloaded.removeAll(entry.form);
        }
}

void Forms::destroyUnloaded()
{
    // std::exchange empties the list before any deletion, so the list ends empty after the call.
    for (const QPointer<Form>& form : std::exchange(registry().unloaded, {}))
        if (form)
            form->deleteLater();
}
