#pragma once
// The one "now" of the program. Calendar, ages, alarms and weekly gates all
// ask here, so tests can set the date and time.

#include <QDate>
#include <QDateTime>

QDateTime Ahora();
QDate Hoy();

// Fixes the clock at the given local date and time (tests); an invalid
// value returns to the system clock.
void FijarReloj(const QDateTime& momento);

// While the work of an earlier moment is done (a game week finished a week
// or more late), the program's now is that moment; the clock as it was
// (the system's, or one fixed) comes back when this goes.
class TRelojEnMomento {
public:
    explicit TRelojEnMomento(const QDateTime& momento);
    ~TRelojEnMomento();
    TRelojEnMomento(const TRelojEnMomento&) = delete;
    TRelojEnMomento& operator=(const TRelojEnMomento&) = delete;

private:
    QDateTime anterior_;
};
