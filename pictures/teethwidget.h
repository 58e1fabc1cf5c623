#pragma once

#include "widgets/imagenoteitempath.h"
#include "widgets/imagenoteswidget.h"

#include <QList>
#include <QVector>

class Tooth;

// The teeth view of a full scan: both dental arches with the 32 permanent
// teeth, each filled half-transparently with the colour of its energy, the
// words "Upper" and "Lower" and the two-digit tooth numbers. Clicking a tooth
// selects it (itemSelected with the tooth index 0..31).
class TeethWidget : public ImageNotesWidget
{
    Q_OBJECT

public:
    explicit TeethWidget(QWidget *parent = nullptr);
    ~TeethWidget() override;

    // Adds the value note (uid index + 1000) and the selection note (uid
    // index) of one tooth; the outline is in fractions of the picture.
    void addToothNote(const QVector<PathStep> &outline, int index);
    // Colours tooth i from entry i of the list; false for an empty list.
    bool setValues(const QList<Tooth *> &teeth);
};
