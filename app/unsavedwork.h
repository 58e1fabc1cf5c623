#pragma once

class QWidget;

// A widget that can hold work the user has not saved (typed text, moved
// labels). Its own close asks about the work; the ways out that close no
// window of their own (the main window closed, a log out, the end of the
// desktop session) ask every such widget through allMayGo() first.
class UnsavedWork
{
public:
    virtual ~UnsavedWork() = default;

    // Whether the work may go: nothing unsaved, or the question with Save,
    // Discard and Cancel answered with Discard or with a Save that stored it.
    virtual bool mayDropUnsavedWork() = 0;

    // Asks every widget of the program that holds unsaved work (with
    // within: those that are within or its children, windows of their own
    // among them, which go with it), one after another, as each asks at its
    // own close; the first refusal stops. Whether none refused.
    static bool allMayGo(const QWidget *within = nullptr);
};
