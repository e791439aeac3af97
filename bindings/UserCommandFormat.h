// The lines of the user command file. The file is Ruby source that the user's script loads and
// runs, so every text placed in it is escaped to stay inside its quotes and on its line, and
// every method name is one Ruby accepts.
#pragma once

#include <wx/string.h>

class UserCommandFormat {
public:
    static const char* const kLeadLines[];       // the comment header and the class line
    static const int kLeadLineCount;
    static const char* const kInitializeLines[]; // from initialize to "def RegisterAllUserCommands()"
    static const int kInitializeLineCount;
    static const char* const kClosingLines[];
    static const int kClosingLineCount;

    // Wide, as the toolkit's strings are: a narrow text costs a conversion each time it is
    // compared or added, once per line of a file of thousands.
    static const wxChar kEndLine[];
    static const wxChar kBlankLine[];

    // What the reader searches for, in the file's bytes (UserCommandText).
    static const char kClassKeyword[];
    static const char kClassLine[];
    static const char kDefinitionMarker[];
    static const char kInitializeMarker[];
    static const char kActionMarker[];
    static const char kRegistrationMarker[];

    // "Menu_" and the path with every character but an ASCII letter, digit or "_" made "_":
    // paths can share it, which the file's names then tell apart (UserCommandNames).
    static wxString MethodName(const wxString& description);
    static wxString Escape(const wxString& text);
    // The text between the line's first double quote and the next unescaped one, unescaped.
    static wxString QuotedText(const wxString& line);

    static wxString DefinitionLine(const wxString& methodName);
    static wxString ActionLine(const wxString& menuPath);
    static wxString CommentedRegistration(const wxString& keyText, const wxString& methodName);
    static bool IsCommentedRegistration(const wxString& line);
    static wxString ActiveRegistration(const wxString& commentedLine);
};
