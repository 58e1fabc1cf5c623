#pragma once

#include "cloud/items/jsonmodel.h"
#include "cloud/items/labelitem.h"

// The user's coloured labels, either those of client cards or those of
// experiments (isExperimentLabels). All labels form one page. Serves the
// requests List, ListAppend, Append, Edit and Delete.
class LabelJSONModel : public JSONModel
{
    Q_OBJECT
    Q_PROPERTY(bool isExperimentLabels READ isExperimentLabels WRITE setIsExperimentLabels NOTIFY
                       isExperimentLabelsChanged)

public:
    explicit LabelJSONModel(QObject *parent = nullptr);
    ~LabelJSONModel() override;

    bool isExperimentLabels() const { return m_isExperimentLabels; }
    // Chooses the label set of the next requests; does not reload.
    void setIsExperimentLabels(bool value);

    // Every row, in row order.
    QVector<QSharedPointer<LabelItem>> labelsById() const;

signals:
    void isExperimentLabelsChanged();

protected:
    QSharedPointer<BaseItem> createItem() const override;
    void sendJSONRequest(QString &method, QJsonObject &params,
                         const QSharedPointer<JSONRequest> &request) override;
    bool processJSONResponse(const QJsonValue &result,
                             const QSharedPointer<JSONRequest> &request) override;

private:
    bool m_isExperimentLabels = false;
};
