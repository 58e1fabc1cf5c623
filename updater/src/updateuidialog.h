#pragma once

#include "updateui.h"

#include <memory>

class ProgressDialog;
class QApplication;

// Progress in a small window (the updater's default). The main thread creates
// it and runs the dialog's loop; the worker reports through queued calls, so
// that reports made before the dialog shows are kept and a finish that comes
// first still ends the loop.
class UpdateUIDialog : public UpdateUI
{
public:
    // caption: the title of message boxes.
    explicit UpdateUIDialog(const std::string &caption);
    ~UpdateUIDialog() override;

    // Creates the application object when there is none yet (false without a
    // display) and the dialog.
    bool init() override;
    void run() override;
    void finish() override;
    void setTotal(int n) override;
    void step(int n) override;
    void setPhase(const std::string &text) override;
    void addLine(const std::string &text) override;
    void replaceLastLine(const std::string &text) override;
    void error(const std::string &text) override;
    void message(const std::string &text) override;

    ProgressDialog *dialog() const { return m_dialog.get(); }

private:
    std::string m_caption;
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<ProgressDialog> m_dialog;
};
