#include "bindings/CommandFilter.h"

#include <wx/tokenzr.h>

CommandFilter::CommandFilter(const wxString& text)
{
    wxStringTokenizer words(text, " \t\r\n", wxTOKEN_STRTOK);
    while (words.HasMoreTokens()) {
        // A word of "&" alone folds to nothing, and nothing would match everything.
        const wxString word = Fold(words.GetNextToken());
        if (!word.empty())
            m_words.Add(word);
    }
}

bool CommandFilter::Matches(const wxString& label, const wxString& path) const
{
    return MatchesFolded(Fold(label), Fold(path));
}

bool CommandFilter::MatchesFolded(const wxString& foldedLabel, const wxString& foldedPath) const
{
    for (const wxString& word : m_words) {
        if (foldedLabel.find(word) == wxString::npos && foldedPath.find(word) == wxString::npos)
            return false;
    }
    return true;
}

// Labels are already without mnemonics, but a literal "&" stays in them ("Save & Close"), and
// a user may type one where the host's menu text has its mnemonic.
wxString CommandFilter::Fold(const wxString& text)
{
    wxString folded = text.Lower();
    folded.Replace("&", wxString());
    return folded;
}
