#include "app/common/aboutdialog.h"

#include "app/common/brandpictures.h"
#include "app/common/externalopener.h"
#include "workspace/programversion.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kw::app {

namespace {

QLabel* linkLabel(const QString& objectName, const QString& text, const QUrl& target, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff;\">%2</a>")
                       .arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label,
                     [label, target] { ExternalOpener::openOrSay(label->window(), target); });
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget* owner, const QString& logoPath, const QString& webAddress,
                         const QString& mailAddress)
    : QDialog(owner), m_logoLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(tr("About"));
    setFixedSize(359, 199);

    m_logoLabel->setObjectName(QStringLiteral("imgLogo"));
    m_logoLabel->setFixedSize(132, 132);
    m_logoLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QImage logo = loadOrCreatePicture(logoPath, drawLogoPicture);
    if (!logo.isNull()) {
        m_logoLabel->setPixmap(QPixmap::fromImage(logo.scaled(128, 128)));
    }

    auto* name = new QLabel(QStringLiteral("Kestrelwing"), this);
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    name->setFont(bold);

    QUrl mail(QStringLiteral("mailto:") + mailAddress);
    const QString version = QString::fromLatin1(workspace::kProgramVersion);
    mail.setQuery(QStringLiteral("subject=Kestrelwing ") + version);

    auto* details = new QGridLayout;
    details->addWidget(name, 0, 0, 1, 2);
    details->addWidget(new QLabel(tr("Version : %1").arg(version), this), 1, 0, 1, 2);
    details->addWidget(new QLabel(tr("Web :"), this), 2, 0);
    details->addWidget(linkLabel(QStringLiteral("labWeb"), webAddress, QUrl(webAddress), this), 2, 1);
    details->addWidget(new QLabel(tr("E-Mail :"), this), 3, 0);
    details->addWidget(linkLabel(QStringLiteral("labMail"), mailAddress, mail, this), 3, 1);
    details->setRowStretch(4, 1);

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(m_logoLabel, 0, Qt::AlignTop);
    top->addLayout(details, 1);
    details->setHorizontalSpacing(4);
    top->setSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

} // namespace kw::app
