/*
 * Shows a given command in a read-only monospace box, with a Copy button that puts the box's whole
 * text on the clipboard and a Close button that accepts the dialog.
 */
#include "app/fCommandLine.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stavora {

TfrmCommandLine::TfrmCommandLine(const QString& Command, QWidget* Parent) : QDialog(Parent) {
    setWindowTitle(QStringLiteral("Command line"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("This command writes the symbol shown into symbol.png "
                                                "(another extension chooses another format):"),
                                 this));
    memCommand = new QPlainTextEdit(Command, this);
    memCommand->setReadOnly(true);
    memCommand->setFont(QFont(QStringLiteral("monospace")));
    memCommand->setMinimumSize(480, 90);
    // Stretch factor 1 gives the text box all extra height when the dialog grows.
    layout->addWidget(memCommand, 1);
    auto* buttons = new QHBoxLayout();
    btnCopy = new QPushButton(QStringLiteral("&Copy"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    // As the default button, Close is what Enter presses.
    btnClose->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    connect(btnCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(memCommand->toPlainText()); });
    // Closing through accept ends the dialog with the Accepted result.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace stavora
