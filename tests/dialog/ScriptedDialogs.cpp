/*
 * Hooks into the toolkit's modal dialogs and returns scripted answers before they open. Answers
 * queue up in the order of the Answer and Cancel calls, and Enter takes one per dialog, so the
 * script must follow the order in which the dialogs come.
 */
#include "tests/dialog/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

namespace {

// The name dialog has no accessor for its message; it shows it as static texts, line by line.
wxString ShownText(wxWindow* window)
{
    wxString text;
    for (wxWindow* child : window->GetChildren()) {
        // Texts may sit inside nested windows, so other children are searched in turn; empty parts
        // add no line.
        const wxString part =
            wxDynamicCast(child, wxStaticText) ? child->GetLabel() : ShownText(child);
        if (!part.empty())
            text += (text.empty() ? "" : "\n") + part;
    }
    return text;
}

} // namespace

void ScriptedDialogs::AnswerMessageBox(int id)
{
    m_answers.push_back({false, id, wxString()});
}

void ScriptedDialogs::AnswerName(const wxString& name)
{
    m_answers.push_back({true, wxID_OK, name});
}

void ScriptedDialogs::CancelName()
{
    m_answers.push_back({true, wxID_CANCEL, wxString()});
}

// Other dialogs (the key binder dialog itself) are shown as usual.
int ScriptedDialogs::Enter(wxDialog* dialog)
{
    ShownDialog shown{false, wxString(), wxString(), 0, wxString()};
    wxTextEntryDialog* nameDialog = wxDynamicCast(dialog, wxTextEntryDialog);
    wxMessageDialog* box = wxDynamicCast(dialog, wxMessageDialog);
    if (nameDialog) {
        shown.isNameDialog = true;
        shown.caption = nameDialog->GetTitle();
        shown.message = ShownText(nameDialog);
        shown.offeredValue = nameDialog->GetValue();
    } else if (box) {
        shown.caption = box->GetCaption();
        shown.message = box->GetMessage();
        shown.style = box->GetMessageDialogStyle();
    } else {
        // wxID_NONE tells the toolkit to go on and show the dialog; any other value becomes its
        // result.
        return wxID_NONE;
    }
    // Recorded before the script is consulted, so Shown() includes unexpected dialogs too.
    m_shown.push_back(shown);

    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected dialog \"" << shown.caption << "\": " << shown.message;
        return wxID_CANCEL;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    // An answer of the wrong kind fails the test but is still used up and returned.
    EXPECT_EQ(answer.forNameDialog, shown.isNameDialog) << "dialog \"" << shown.caption << "\"";
    if (nameDialog && answer.id == wxID_OK)
        nameDialog->SetValue(answer.name);
    return answer.id;
}
