// Which commands of the dialog's command tree a filter text lets through: every word of the
// text, in any order, must occur in the command's label or in its menu path, with case and "&"
// ignored. An empty text, or one of blanks alone, lets every command through.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class CommandFilter {
public:
    explicit CommandFilter(const wxString& text = wxString());

    bool IsEmpty() const { return m_words.empty(); }
    bool Matches(const wxString& label, const wxString& path) const;
    // As Matches, for a label and a path that Fold has already made comparable, so that a
    // tree of thousands of commands folds its texts once and not at every keystroke.
    bool MatchesFolded(const wxString& foldedLabel, const wxString& foldedPath) const;

    // The text as the filter compares it: lower case, without "&".
    static wxString Fold(const wxString& text);

private:
    wxArrayString m_words;   // folded, none empty
};
