#pragma once

// The script code editor. So far it names the colour roles that the editor's
// setColor and the syntax highlighter share; the editor widget itself comes
// with the script window.
class JSEdit
{
public:
    enum ColorRole {
        EditorBackground = 0,
        NormalText = 1,
        CommentText = 2,
        NumberText = 3,
        StringText = 4,
        OperatorText = 5,
        IdentifierText = 6,
        KeywordText = 7,
        BuiltInText = 8,
        SidebarBackground = 9,
        LineNumberText = 10,
        CurrentLine = 11,
        SearchMark = 12,
        BraceMatch = 13,
        BraceMismatch = 14,
        FoldArrow = 15
    };
};
