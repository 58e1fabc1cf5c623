#pragma once

#include "cloud/items/jsonmodel.h"
#include "cloud/items/labelitem.h"

#include <QVariantList>
#include <QVector>

// A cloud list whose items carry a label (the int property "label", 0 for
// none): a label filter sent with the list calls, a table of the known labels
// from which each row's label name and colour are answered, and rows tinted in
// their label's colour. The filter is either exactly [FilterAll] or a list of
// label ids without FilterAll. Only used as a base.
class LFJSONModel : public JSONModel
{
    Q_OBJECT

public:
    enum LabelFilterType { FilterAll = -1, FilterNone = 0 };
    Q_ENUM(LabelFilterType)

    explicit LFJSONModel(QObject *parent = nullptr);
    ~LFJSONModel() override;

    Q_INVOKABLE void appendLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilter(int lbl, bool update = true);
    Q_INVOKABLE void removeLabelFilters(bool update = true);
    Q_INVOKABLE bool containsLabelFilterId(int id) const;
    Q_INVOKABLE QVector<int> getLabelFilter() const { return m_labelFilter; }
    // The ids joined by "," ("-1" for all labels).
    Q_INVOKABLE QString getLabelFilterString() const;
    Q_INVOKABLE void setLabels(const QVariantList &labels);
    // Changes the label of one item on the server.
    Q_INVOKABLE void setLabel(int id, int lblid);
    Q_INVOKABLE QVariantMap getLabelObject(int id) const;
    Q_INVOKABLE int getRowLabelId(int row) const;

    // Replaces the label table; rows whose label is gone lose it.
    void setLabelsById(const QVector<QSharedPointer<LabelItem>> &labels);
    // The label with that id, or a new empty label.
    QSharedPointer<LabelItem> labelItem(int lblid) const;

    int labelColorRole() const { return m_labelColorRole; }
    int labelNameRole() const { return m_labelNameRole; }

protected:
    QVariant roleData(const QSharedPointer<BaseItem> &item, int role) const override;
    QVariant backgroundData(int row, int column) const override;
    QVariant foregroundData(int row, int column) const override;

    int m_labelColorRole = 0;
    int m_labelNameRole = 0;

private:
    // The table's label of a row, null when it is not in the table.
    QSharedPointer<LabelItem> rowLabel(int row) const;

    QVector<int> m_labelFilter;
    QVector<QSharedPointer<LabelItem>> m_labelTable;
};
