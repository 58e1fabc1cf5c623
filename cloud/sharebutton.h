#pragma once

#include <QString>
#include <QToolButton>

#include <functional>

// The share button of a window that shows a result picture or a document. Its menu
// offers the share targets; a choice asks the owner's content provider for the
// title, the content (Base64 text) and the content type, covers the window while the
// share runs and hands over to a ShareHelper.
class ShareButton : public QToolButton
{
    Q_OBJECT
public:
    using ContentProvider = std::function<void(QString &title, QString &content, QString &type)>;
    // A provider that can fail (a file it could not write): false shares nothing.
    using CheckedContentProvider
            = std::function<bool(QString &title, QString &content, QString &type)>;

    ShareButton(QWidget *parent, const ContentProvider &contentProvider);
    ShareButton(QWidget *parent, const CheckedContentProvider &contentProvider);

public slots:
    void share();

private:
    void setUp();

    CheckedContentProvider m_contentProvider;
};
