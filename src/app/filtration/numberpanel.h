#pragma once

#include <QColor>
#include <QLabel>

namespace kw::app {

/// One square number panel of a pool: caption the number, bold, its colours telling whether the
/// number is selected. A click toggles nothing by itself; the owner decides and calls setSelected.
class NumberPanel : public QLabel {
    Q_OBJECT

public:
    /// Caption and panel colours of the two states.
    struct Look {
        QColor selectedCaption;
        QColor selectedPanel;
        QColor normalCaption;
        QColor normalPanel;
    };

    static constexpr int kSize = 22;
    static constexpr int kPitch = 24;

    /// Named `name` followed by the number ("pnSRed7").
    NumberPanel(int number, const Look& look, const QString& name, QWidget* parent);

    /// The panel's width and height; its caption's size follows.
    void setSide(int side);

    int number() const { return m_number; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

signals:
    void clicked(int number);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyLook();

    int m_number;
    Look m_look;
    bool m_selected = false;
};

} // namespace kw::app
