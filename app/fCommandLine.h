#pragma once
// TfrmCommandLine: the stavora-cli command that makes the symbol shown, read-only, with a
// button that copies it.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace stavora {

class TfrmCommandLine : public QDialog {
    Q_OBJECT
public:
    TfrmCommandLine(const QString& Command, QWidget* Parent = nullptr);

    QPlainTextEdit* memCommand = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace stavora
