#pragma once

#include <QLabel>

namespace primitiva::ui {

// A status-bar text that never pushes the window wider and is never cut off unseen: a text
// longer than the label ends in "…", and the whole text is then the label's tooltip.
class StatusLabel : public QLabel {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    // Whether the label shows its text shortened.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace primitiva::ui
