// Answers the toolkit's message boxes and name dialogs in place of a user, from a script of
// answers given in advance, and records every one that was asked for. One that nobody
// expected fails the running test and is cancelled.
#pragma once

#include <wx/modalhook.h>
#include <wx/string.h>

#include <deque>
#include <vector>

struct ShownDialog {
    bool isNameDialog;
    wxString caption;
    wxString message;        // name dialogs: the lines of text above the field
    long style;              // message boxes: their buttons and icon
    wxString offeredValue;   // name dialogs: the text the dialog showed
};

class ScriptedDialogs : public wxModalDialogHook {
public:
    ScriptedDialogs() { Register(); }

    // The next message box returns this identifier (wxID_OK, wxID_YES, wxID_NO).
    void AnswerMessageBox(int id);
    // The next name dialog gets this text and is confirmed.
    void AnswerName(const wxString& name);
    void CancelName();

    const std::vector<ShownDialog>& Shown() const { return m_shown; }
    bool AllAnswersUsed() const { return m_answers.empty(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    struct Answer {
        bool forNameDialog;
        int id;
        wxString name;
    };

    std::deque<Answer> m_answers;
    std::vector<ShownDialog> m_shown;
};
