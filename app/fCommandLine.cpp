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
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(new QLabel(QStringLiteral("This command writes the symbol shown into symbol.png "
                                                "(another extension chooses another format):"),
                                 this));
    memCommand = new QPlainTextEdit(Command, this);
    memCommand->setReadOnly(true);
    memCommand->setFont(QFont(QStringLiteral("monospace")));
    memCommand->setMinimumSize(480, 90);
    Layout->addWidget(memCommand, 1);
    auto* Buttons = new QHBoxLayout();
    btnCopy = new QPushButton(QStringLiteral("&Copy"), this);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setDefault(true);
    Buttons->addStretch(1);
    Buttons->addWidget(btnCopy);
    Buttons->addWidget(btnClose);
    Layout->addLayout(Buttons);
    connect(btnCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(memCommand->toPlainText()); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace stavora
