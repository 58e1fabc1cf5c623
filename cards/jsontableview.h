#pragma once

#include "cloud/items/jsonrequest.h"

#include <QAbstractItemView>
#include <QMap>
#include <QTableView>
#include <QVector>

class QColor;
class InformationLabel;
class JSONModel;

// The table of a cloud list model: a "Please wait..." cover while the model
// talks to the service and the error text after a failure, the selection kept
// by id (else by row) across reloads, jumping to a found item, and a server
// page size of as many whole rows as fit into the view.
class JSONTableView : public QTableView
{
    Q_OBJECT

public:
    explicit JSONTableView(JSONModel *model, QWidget *parent = nullptr);

    JSONModel *jsonModel() const { return m_model; }
    InformationLabel *loadingLabel() const { return m_loadingLabel; }

    int currentRow() const;
    int currentId() const;
    QVector<int> selectedRows() const;
    QVector<int> selectedIds() const;
    void setMultiSelection(bool multi);
    void setRowHeight(int height);
    int rowHeight() const;
    void setDragDrop(bool enabled, QAbstractItemView::DragDropMode mode);
    // Selects the whole row and makes it current, in either layout direction.
    void selectWholeRow(int row);
    // Reloads the current list from its first page and selects its first row.
    void reloadFromFirstPage();

    int rememberedId() const { return m_currentId; }
    int rememberedRow() const { return m_currentRow; }

public slots:
    void updateIcon();
    void on_beginLoading();
    void on_endLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);

protected:
    // Called after the view handed a new page size to the model.
    virtual void numLinesApplied();
    void resizeEvent(QResizeEvent *event) override;

private:
    void centerLabel();
    void showFailure();
    void setLoadingColors(const QColor &fill);
    void recountLines();

    JSONModel *m_model = nullptr;
    InformationLabel *m_loadingLabel = nullptr;
    int m_currentId = -1;
    int m_currentRow = -1;
    bool m_forgetSelection = false;
    bool m_recountPending = false;
    // An empty page while the server still counts records is reloaded once.
    bool m_emptyPageRetried = false;
    // The texts of failed requests by their kind, each kept until a request
    // of its kind succeeds (a list's failure stays over a later find's good
    // answer); the list's own is shown first.
    QMap<int, QString> m_failures;
};
