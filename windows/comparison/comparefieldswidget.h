#pragma once

#include <QList>
#include <QWidget>

class AuraWidget;
class DataFile;
class MultiImagePanel;
class QButtonGroup;

namespace Ui {
class CompareFieldsWidget;
}

// The energy fields of several experiments side by side, one panel per
// experiment with the three projections in three renderings; the buttons
// choose the projection and rendering that every panel shows.
class CompareFieldsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CompareFieldsWidget(QWidget *parent = nullptr);
    ~CompareFieldsWidget() override;

    // The aura widget's current entry must be the document's energy field.
    void addExperiment(DataFile *document, AuraWidget *aura);
    // Renews the front value texts of the last panel (in every rendering)
    // from the aura widget's current entry.
    void refreshLastValueText(AuraWidget *aura);
    // One size per projection over all panels; front projection in the
    // contrast palette.
    void alignImageSizes();
    // All panels as one PNG picture, three a row; false when nothing was
    // written.
    bool saveImage(const QString &fileName);
    bool isEmpty() const { return m_panels.isEmpty(); }
    int count() const { return m_panels.size(); }
    void clear();

    const QList<MultiImagePanel *> &panels() const { return m_panels; }
    Ui::CompareFieldsWidget *form() const { return ui; }

public slots:
    void reloadProjections();

private:
    void setPanelsBackground(bool original);

    Ui::CompareFieldsWidget *ui;
    QButtonGroup *m_projectionGroup;
    QButtonGroup *m_renderingGroup;
    QList<MultiImagePanel *> m_panels;
    int m_row = 0;
    int m_column = 0;
};
