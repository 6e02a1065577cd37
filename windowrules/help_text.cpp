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
        "Six more forms, which qvx takes with --first-cal and --second-cal, follow the world's "
        "arithmetic calendars.  Their dates are written (year)-(month)-(day) with the form's "
        "abbreviation, years before 1 counted 0, -1, -2 as for CE, and are read in that form or in "
        "the long form (day, name of the month, year) with the month's name in English, German or "
        "Spanish.  In verbose results the long form follows the date.  Month arithmetic is not "
        "available for them.",
        "HEB, the Hebrew calendar (Anno Mundi): the fixed arithmetic calendar, each year beginning "
        "at the molad of Tishri or after it by the four postponements, in 19-year cycles with leap "
        "years 3, 6, 8, 11, 14, 17 and 19.  Months Nisan = 1 ... Elul = 6, Tishri = 7 ... Adar "
        "(Adar I in a leap year) = 12, Adar II = 13.",
        "ISL, the tabular Islamic calendar (civil epoch: 1 Muharram 1 AH = 16 July 622 JC), in "
        "30-year cycles with leap years 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 and 29.  The Islamic "
        "calendar as observed (by sighting of the moon, or the Umm al-Qura tables) can differ from "
        "it by a day or two.",
        "PER, the Persian calendar (Solar Hijri) by the 33-year rule: year y is a leap year when "
        "(25y + 11) mod 33 is less than 8.  The official Persian calendar is astronomical; the rule "
        "agrees with it over 1277 to 1502 AP by the astronomical reckoning we compared it with, "
        "and may differ by a day in other years.",
        "COP, the Coptic calendar (Anno Martyrum: 1 Thout 1 = 29 August 284 JC), and ETH, the "
        "Ethiopian calendar (Amete Mihret: 1 Meskerem 1 = 29 August 8 JC): twelve months of 30 "
        "days and a thirteenth of 5 days, 6 in a year that leaves 3 when divided by 4.",
        "MAYA, the Maya Long Count baktun.katun.tun.uinal.kin, where 0.0.0.0.0 is Julian day "
        "number 584,283 (the GMT correlation), so that 2012-12-21 CE is 13.0.0.0.0; days before "
        "0.0.0.0.0 have a negative baktun.  Its long form is the day's Tzolk'in and Haab'.",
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
        "Sechs weitere Formen, die qvx mit --first-cal und --second-cal annimmt, folgen den "
        "arithmetischen Kalendern der Welt.  Ihre Daten werden (Jahr)-(Monat)-(Tag) mit dem Kuerzel "
        "der Form geschrieben, die Jahre vor 1 als 0, -1, -2 gezaehlt wie bei CE, und in dieser "
        "Form oder in der langen Form (Tag, Name des Monats, Jahr) mit dem Monatsnamen auf "
        "Englisch, Deutsch oder Spanisch gelesen.  In ausfuehrlichen Ergebnissen folgt dem Datum "
        "die lange Form.  Monatsrechnung gibt es fuer sie nicht.",
        "HEB, der hebraeische Kalender (Anno Mundi): der feste arithmetische Kalender, jedes Jahr "
        "beginnt mit dem Molad des Tischri oder nach den vier Verschiebungen spaeter, in "
        "19-jaehrigen Zyklen mit den Schaltjahren 3, 6, 8, 11, 14, 17 und 19.  Monate Nisan = 1 ... "
        "Elul = 6, Tischri = 7 ... Adar (Adar I im Schaltjahr) = 12, Adar II = 13.",
        "ISL, der tabellarische islamische Kalender (buergerliche Epoche: 1. Muharram 1 AH = 16. "
        "Juli 622 JC), in 30-jaehrigen Zyklen mit den Schaltjahren 2, 5, 7, 10, 13, 16, 18, 21, 24, "
        "26 und 29.  Der islamische Kalender, wie er beobachtet wird (nach Sichtung des Mondes oder "
        "den Umm-al-Qura-Tafeln), kann um einen oder zwei Tage von ihm abweichen.",
        "PER, der persische Kalender (Sonnen-Hidschra) nach der 33-Jahre-Regel: das Jahr y ist ein "
        "Schaltjahr, wenn (25y + 11) mod 33 kleiner als 8 ist.  Der amtliche persische Kalender ist "
        "astronomisch; die Regel stimmt mit ihm von 1277 bis 1502 AP nach der astronomischen "
        "Rechnung, mit der wir sie verglichen haben, ueberein und kann in anderen Jahren um einen "
        "Tag abweichen.",
        "COP, der koptische Kalender (Anno Martyrum: 1. Thout 1 = 29. August 284 JC), und ETH, der "
        "aethiopische Kalender (Amete Mihret: 1. Meskerem 1 = 29. August 8 JC): zwoelf Monate zu 30 "
        "Tagen und ein dreizehnter zu 5 Tagen, 6 in einem Jahr, das durch 4 geteilt 3 uebrig laesst.",
        "MAYA, die Lange Zaehlung der Maya baktun.katun.tun.uinal.kin, wobei 0.0.0.0.0 die "
        "julianische Tageszahl 584,283 ist (die GMT-Korrelation), so dass 2012-12-21 CE 13.0.0.0.0 "
        "ist; Tage vor 0.0.0.0.0 haben ein negatives Baktun.  Ihre lange Form ist das Tzolk'in und "
        "das Haab' des Tages.",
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
        "Seis formas más, que qvx acepta con --first-cal y --second-cal, siguen los calendarios "
        "aritméticos del mundo.  Sus fechas se escriben (año)-(mes)-(día) con la abreviatura de la "
        "forma, con los años anteriores al 1 contados 0, -1, -2 como en CE, y se leen en esa forma "
        "o en la forma larga (día, nombre del mes, año) con el nombre del mes en inglés, alemán o "
        "español.  En los resultados detallados la forma larga sigue a la fecha.  La aritmética de "
        "meses no está disponible para ellas.",
        "HEB, el calendario hebreo (Anno Mundi): el calendario aritmético fijo, en el que cada año "
        "comienza en el molad de tishrei o después por los cuatro aplazamientos, en ciclos de 19 "
        "años con los años bisiestos 3, 6, 8, 11, 14, 17 y 19.  Meses nisán = 1 ... elul = 6, "
        "tishrei = 7 ... adar (adar I en un año bisiesto) = 12, adar II = 13.",
        "ISL, el calendario islámico tabular (época civil: 1 de muharram del 1 AH = 16 de julio de "
        "622 JC), en ciclos de 30 años con los años bisiestos 2, 5, 7, 10, 13, 16, 18, 21, 24, 26 "
        "y 29.  El calendario islámico observado (por avistamiento de la luna o según las tablas "
        "de Umm al-Qura) puede diferir de él en uno o dos días.",
        "PER, el calendario persa (hégira solar) según la regla de 33 años: el año y es bisiesto "
        "cuando (25y + 11) mod 33 es menor que 8.  El calendario persa oficial es astronómico; la "
        "regla coincide con él de 1277 a 1502 AP según el cálculo astronómico con el que la hemos "
        "comparado, y puede diferir en un día en otros años.",
        "COP, el calendario copto (Anno Martyrum: 1 de tut del 1 = 29 de agosto de 284 JC), y ETH, "
        "el calendario etíope (Amete Mihret: 1 de meskerem del 1 = 29 de agosto de 8 JC): doce "
        "meses de 30 días y un decimotercero de 5 días, 6 en un año que deja resto 3 al dividirlo "
        "por 4.",
        "MAYA, la cuenta larga maya baktun.katun.tun.uinal.kin, en la que 0.0.0.0.0 es el número de "
        "día juliano 584,283 (la correlación GMT), de modo que 2012-12-21 CE es 13.0.0.0.0; los días "
        "anteriores a 0.0.0.0.0 tienen un baktún negativo.  Su forma larga es el tzolk'in y el "
        "haab' del día.",
    });
}

const std::string& HelpTextFor(const HelpTexts& texts, int16_t language) {
    static const std::string empty;
    if (!IsLanguage(language)) return empty;
    return texts[size_t(language)];
}
