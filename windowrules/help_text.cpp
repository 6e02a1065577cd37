#include "windowrules/help_text.h"

#include <initializer_list>
#include <string_view>

#include "windowrules/site_address.h"

namespace {

std::string Paragraphs(std::initializer_list<std::string> paragraphs) {
    std::string text;
    for (const std::string& p : paragraphs) {
        if (!text.empty()) text += "\r\n\r\n";
        text += p;
    }
    return text + "\r\n";
}

std::string Site(std::string_view path) { return std::string(MakerSiteAddress) + std::string(path); }

}  // namespace

void FillHelpTexts(HelpTexts& strHelpText) {
    const std::string article(IsoWeekArticleAddress);
    const std::string q = "\"";
    strHelpText[0] = Paragraphs({
        "The complete user manual for this software is online at: " + Site("/qvx/qvx_manual.htm"),
        "This program converts Common Era dates, Julian Calendar dates, ISO 8601 Week dates, "
        "Velmora Leap Week dates, ordinal dates ('yyyy-ddd') and Julian day numbers.  It can also "
        "be used to add or subtract a number of days or months to or from a date and to find the "
        "difference in days between two dates.",
        "A Common Era (CE) date is a date in the Gregorian Calendar, except that years are numbered "
        "-1, 0, 1, 2 CE ... rather than AD/BC (1 AD = 1 CE, 1 BC = 0 CE, 2 BC = -1 CE, etc.)",
        "A Julian Calendar date is a date in the Julian Calendar, with years numbered in the same "
        "way.  See " +
            Site("/cal_stud/cal_art.html") + ".",
        "The ordinal date 'yyy-yddd' date specifies day 'ddd' of Common Era year 'yyyy', where New "
        "Year's Day  is day 001 and the last day of the year is 365 or (in leap years) 366.  Dates "
        "in this format can range from 0001-001 to 9999-365.",
        "An ISO 8601 Week Calendar date is a date of the form (year)-W(week)-(day).  For an "
        "explanation of this calendar see: " +
            article,
        "A Velmora Leap Week Calendar date is of the form (year)-(week)-(day) LPW or "
        "(year)-(month)-(day) LPM.  For an explanation of this calendar see: " +
            Site("/cal_stud/vlpwk/vlpwk.htm"),
        "The (chronological) Julian day number of a day is the number of days since the start of "
        "-4712-01-01 (Julian Calendar).",
        "To convert a date from one calendar to another first specify the input and output "
        "calendars to be used then enter the date in 'First date', and click on 'Compute'.",
        "To get the number of days from one date to another (possibly a date in a different "
        "calendar) enter both dates and click on 'Compute'.",
        "To add or subtract a number of days to the first date (or to the second date) enter that "
        "date and the number of days (positive or negative) and click on 'Compute'.",
        "In the Julian Calendar a year is a leap year if it is divisible by 4.  In the Common Era "
        "Calendar a year is a leap year if either (i) it is divisible by 4 but not by 100 or (ii) "
        "it is divisible by 400.  In the Velmora Leap Week Calendar a year is a leap year if it is "
        "the third year of a 'hexade'.",
    });
    strHelpText[1] = Paragraphs({
        "Das Benutzerhandbuch fuer diese Software ist an " + Site("/qvx/qvx_manual_g.htm") + " verfuegbar.",
        "Dieses Programm konvertiert verschiedene Arten von Daten und julianische Tageszahlen.  Es "
        "erlaubt die Addition und die Subtraktion einer Anzahl von Tagen oder Monate zu einem "
        "vorgegebenen Datum.",
        "Ein Datum im (engl.) " + q + "Common Era" + q +
            " Kalender (CE) gleicht einem Datum im gregorianischen Kalender. Aber in diesem "
            "Kalender gibt es das Jahr 0, so dass sich die Jahreszahlen bezogen auf die Zeit vor "
            "Christi Geburt zwischen dem gregorianischen Kalender und dem " +
            q + "Common Era" + q +
            " Kalender um eine Einheit unterscheiden: 1 CE = 1 n.Chr., 0 CE = 1 v.Chr., -1 CE = 2 "
            "v.Chr., -2 CE = 3 v.Chr. usw.",
        "Ein julianisches Kalenderdatum ist ein Datum im julianischen Kalender (JC); die Jahre "
        "werden in gleicher Weise gezaehlt.  Sehen Sie " +
            Site("/cal_stud/cal_art.html"),
        "Ein ISO-8601-Woche Kalenderdatum ist ein Datum der Form (Jahr)-W(Woche)-(Tag).  Fuer eine "
        "Erklaerung dieses Kalenders sehen Sie: " +
            article,
        "Ein Velmora Leap Week Kalenderdatum ist von der Form (Jahr)-(Woche)-(Tag) LPW oder "
        "(Jahr)-(Monat)-(Tag) LPM.  Fuer eine Erklaerung dieses Kalenders sehen Sie: " +
            Site("/cal_stud/vlpwk/vlpwk.htm"),
        "Die julianischen Zaehlung verwendet den Tag als Einheit. Die (chronologische) julianische "
        "Tageszahl (JDN) gibt die Anzahl der Tage an, die seit dem Anfang vom 1.1.-4712 JC "
        "vergangen sind.",
        "Um die Daten aus einem Kalender in einen anderen umzuwandeln, ist zuerst zu spezifizieren, "
        "auf welches Kalendersystem sich das 'Erste Datum' bezieht, gefolgt von der Angabe des "
        "Kalenders, in den umgerechnet werden soll.  Danach muss im Feld 'Erstes Datum' ein Datum "
        "eingegeben werden. Das Anklicken von 'Berechnen' liefert das Resultat.",
        "Um die Anzahl der Tage zwischen zwei Datumsangaben eines Kalenders zu erhalten (moeglich "
        "sind Datumsangaben in allen Kalendersystemen) sind beide Daten einzugeben. Resultat durch "
        "Klick auf 'Berechnen'.",
        "Um eine Anzahl von Tagen zu einem Datum (erstes oder zweites Datum) zu addieren oder von "
        "einem Datum zu subtrahieren, muss das Datum angegeben werden plus die Anzahl der Tage: "
        "positiv (Addition) oder negativ (Subtraktion).  Resultat durch Klick auf 'Berechnen'.",
        "Im julianischen Kalender ist ein Jahr Schaltjahr, wenn die Jahreszahl durch 4 teilbar "
        "ist.  Im Common Era Kalender ist ein Jahr Schaltjahr, wenn die Jahreszahl durch 4 aber "
        "nicht durch 100 teilbar ist, mit der Ausnahme, dass Jahreszahlen, die durch 400 teilbar "
        "sind, ebenfalls Schaltjahre ergeben.  Im Velmora Leap Week Kalender ein Jahr ist ein "
        "Schaltjahr, wenn es das dritte Jahr eines 'Hexade' ist.",
    });
    // The manual is online in English and German only; the Spanish text
    // names the English one. Captions are quoted as the window shows them.
    strHelpText[2] = Paragraphs({
        "El manual de usuario completo de este programa está en internet (en inglés) en: " +
            Site("/qvx/qvx_manual.htm"),
        "Este programa convierte fechas de la era común, fechas del calendario juliano, fechas de "
        "semana ISO 8601, fechas del calendario Velmora Leap Week, fechas ordinales ('aaaa-ddd') y "
        "números de día juliano.  También sirve para sumar o restar un número de días o de meses a "
        "una fecha y para hallar la diferencia en días entre dos fechas.",
        "Una fecha de la era común (CE) es una fecha del calendario gregoriano, salvo que los años "
        "se numeran -1, 0, 1, 2 CE... en lugar de a. C./d. C. (1 d. C. = 1 CE, 1 a. C. = 0 CE, "
        "2 a. C. = -1 CE, etc.).",
        "Una fecha del calendario juliano es una fecha de ese calendario, con los años numerados "
        "de la misma manera.  Véase " +
            Site("/cal_stud/cal_art.html") + ".",
        "La fecha ordinal 'aaaa-ddd' indica el día 'ddd' del año 'aaaa' de la era común; el día "
        "de Año Nuevo es el 001 y el último día del año es el 365 o (en los años bisiestos) el "
        "366.  Las fechas en este formato van de 0001-001 a 9999-365.",
        "Una fecha del calendario de semanas ISO 8601 tiene la forma (año)-W(semana)-(día).  Para "
        "una explicación de este calendario, véase: " +
            article,
        "Una fecha del calendario Velmora Leap Week tiene la forma (año)-(semana)-(día) LPW o "
        "(año)-(mes)-(día) LPM.  Para una explicación de este calendario, véase: " +
            Site("/cal_stud/vlpwk/vlpwk.htm"),
        "El número de día juliano (cronológico) de un día es el número de días transcurridos "
        "desde el comienzo del -4712-01-01 (calendario juliano).",
        "Para convertir una fecha de un calendario a otro, elija primero el calendario de entrada "
        "y el de salida, escriba la fecha en 'Primera fecha' y pulse 'Calcular'.",
        "Para obtener el número de días entre dos fechas (que pueden estar en calendarios "
        "distintos), escriba las dos fechas y pulse 'Calcular'.",
        "Para sumar o restar un número de días a la primera fecha (o a la segunda), escriba esa "
        "fecha y el número de días (positivo o negativo) y pulse 'Calcular'.",
        "En el calendario juliano, un año es bisiesto si es divisible por 4.  En el calendario de "
        "la era común, un año es bisiesto si (i) es divisible por 4 pero no por 100, o (ii) es "
        "divisible por 400.  En el calendario Velmora Leap Week, un año es bisiesto si es el "
        "tercer año de una 'hexada'.",
    });
}

const std::string& HelpTextFor(const HelpTexts& texts, int16_t language) {
    static const std::string empty;
    if (!IsLanguage(language)) return empty;
    return texts[size_t(language)];
}
