// SPDX-FileCopyrightText: 2026 Das Gedenkbuch-Team
// SPDX-License-Identifier: GPL-3.0-or-later

// The publication without a server: multistatus answers as servers really send them, which hrefs
// count, the plan, and its conversation with a server that replays recorded answers, also the
// command's own.
#include "befehlslauf.h"
#include "datenbank.h"

#include "caldav/abgleich.h"
#include "caldav/adresse.h"
#include "caldav/multistatus.h"
#include "caldav/netrc.h"
#include "caldav/plan.h"
#include "caldav/sammlung.h"
#include "kontakte/adressbuch.h"
#include "termin/jahrestermin.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <sys/stat.h>

namespace {

const QUrl sammlung("http://127.0.0.1:5232/anna/gb/");

// A server's side of a conversation: for each request the answer "status [etag] [body]". What it
// heard is kept as "VERB path condition".
struct Aufnahme : caldav::Transport {
    QList<caldav::Antwort> antworten;
    QStringList gehoert;

    caldav::Antwort senden(const caldav::Anfrage& a) override
    {
        QString bedingung;
        for (const auto& [name, wert] : a.kopf) {
            if (name.startsWith("If-"))
                bedingung = u' ' + QString::fromLatin1(name + ": " + wert);
        }
        gehoert << QString::fromLatin1(a.verb) + u' ' + a.url.path() + bedingung;
        if (antworten.isEmpty())
            return {500};
        caldav::Antwort antwort = antworten.takeFirst();
        if (a.empfang)
            antwort.abgebrochen = !a.empfang(std::exchange(antwort.inhalt, {}));
        return antwort;
    }
};

// The entries of these names, one a day in March; "Anna+1" is a second entry named "Anna".
QList<core::Eintrag> eintraege(const QStringList& namen)
{
    QList<core::Eintrag> liste;
    for (const QString& name : namen)
        liste.append({liste.size() + 1, name.section(u'+', 0, 0), qint16(liste.size() + 1), 3, 1980, {}});
    return liste;
}

// What a server holds, described as "name|what": "=Anna" our event of Anna as written, "~Anna" with
// its title changed elsewhere, "+Anna" with an occurrence changed on a phone, "-Anna" without our
// fingerprint, "#7" the earlier form of record 7, "fremd" another program's event.
caldav::Vorhanden vorhanden(const QString& beschreibung)
{
    const QString name = beschreibung.section(u'|', 0, 0), was = beschreibung.section(u'|', 1);
    QByteArray inhalt = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:fremd@example.org\r\nSUMMARY:x\r\nEND:VEVENT\r\n"
                        "END:VCALENDAR\r\n";
    if (was.startsWith(u'#'))
        inhalt.replace("fremd@example.org", "eintrag-" + was.mid(1).toLatin1() + "@gedenkbuch");
    if (QString("=~+-").contains(was.front())) {
        const caldav::Soll s = caldav::sollTermine(eintraege({was.mid(1)}), {3, {}}).constFirst();
        inhalt = s.inhalt;
        if (was.startsWith(u'~'))
            inhalt.replace("SUMMARY:", "SUMMARY:Frau ");
        if (was.startsWith(u'-'))
            inhalt.replace("X-GEDENKBUCH-INHALT", "X-ANDERES");
        if (was.startsWith(u'+'))
            inhalt.replace("END:VCALENDAR",
                           "BEGIN:VEVENT\r\nUID:" + s.kennung.uid().toUtf8()
                               + "\r\nRECURRENCE-ID;VALUE=DATE:20270301\r\nDTSTART;VALUE=DATE:"
                                 "20270302\r\nSUMMARY:Feier\r\nEND:VEVENT\r\nEND:VCALENDAR");
    }
    const auto gelesen = termin::lesen(inhalt);
    return {sammlung.resolved(QUrl(name)), QByteArray("\"" + name.toLatin1() + "\""), gelesen->uid, gelesen->kern,
            gelesen->unberuehrt};
}

// A step as "Art resource", the resources of our entries named as their entry: "Anlegen Anna",
// "Anlegen Anna.1" for the first alternative name, "Ersetzen Anna!" for one changed elsewhere.
QStringList schritte(const caldav::Plan& plan, const QList<caldav::Soll>& soll)
{
    QHash<QString, QString> namen;
    for (const caldav::Soll& s : soll) {
        for (int n = 0; n < 3; ++n)
            namen.insert(s.kennung.ressource(n), n ? s.eintrag + u'.' + QString::number(n) : s.eintrag);
    }
    QStringList text;
    for (const caldav::Schritt& s : plan.schritte) {
        const QString name = s.url.path().section(u'/', -1);
        static const char* const arten[] = {"Anlegen", "Ersetzen", "Entfernen"};
        text << QString::fromLatin1(arten[int(s.art)]) + u' ' + namen.value(name, name)
                + (s.anderswoGeaendert ? "!" : "");
    }
    return text;
}

} // namespace

class TestKalenderteile : public QObject {
    Q_OBJECT

private slots:
    // Each resource as "href status etag type"; K a calendar with its components, S another
    // collection; fed to the reader in pieces of 7 bytes, as a slow server sends it.
    void multistatus_data()
    {
        QTest::addColumn<QString>("datei");        // or the answer itself
        QTest::addColumn<QStringList>("erwartet"); // "unlesbar": the answer is refused whole
        // clang-format off
        QTest::newRow("Radicale, Kalender") << "radicale-kalender.xml"
                                            << QStringList{"/anna/gb/ 200 \"47aecc0e2376 K:VEVENT"};
        QTest::newRow("Radicale, maskierte Adresse") << "radicale-termine.xml"
            << QStringList{"/anna/gb/Geb%C3%BCrtstag%20Anna.ics 200 \"6cff14d57e4c -",
                           "/anna/gb/gedenkbuch-eintrag-1.ics 200 \"585703aa9c3d -"};
        QTest::newRow("404 in der 207") << "radicale-fehlt.xml"
            << QStringList{"/anna/gb/weg.ics 404  -", "/anna/gb/Geb%C3%BCrtstag%20Anna.ics 200 \"6cff14d57e4c -"};
        const QString sabre = "/remote.php/dav/calendars/anna/gedenkbuch/";
        QTest::newRow("d: und cal:") << "sabre-termine.xml"
            << QStringList{sabre + "gedenkbuch-eintrag-7.ics 200 \"9f3b1c0d2e4a -",
                           sabre + "Feier%20%C3%BCbermorgen%40familie.ics 200 \"77aa01\" -"};
        QTest::newRow("nennt sich selbst, fremder Namensraum") << "icloud-selbst.xml"
            << QStringList{"https://kalender.example:8443/12345/calendars/gedenkbuch/ 200 \"HwoQEgwAAAh4 -",
                           "/12345/calendars/gedenkbuch/gedenkbuch-eintrag-3.ics 200 \"C=12@U=0f1e\" -"};
        QTest::newRow("Adresse zu lang") << "<multistatus xmlns='DAV:'><response><href>/anna/gb/" + QString(9000, u'a')
            + ".ics</href><status>HTTP/1.1 404 X</status></response></multistatus>" << QStringList{"unlesbar"};
        // clang-format on
    }

    void multistatus()
    {
        QFETCH(QString, datei);
        QFETCH(QStringList, erwartet);
        QFile f(QStringLiteral(GEDENKBUCH_BEISPIELE "/caldav/") + datei);
        QVERIFY(datei.startsWith(u'<') || f.open(QIODevice::ReadOnly));
        QStringList gelesen;
        caldav::Multistatusleser leser([&](caldav::Ressource&& r) {
            gelesen << QStringList{r.href, QString::number(r.status), QString::fromUtf8(r.etag.left(13)),
                                   r.kalender       ? "K:" + r.komponenten.join(u',')
                                       : r.sammlung ? "S"
                                                    : "-"}
                           .join(u' ');
        });
        const QByteArray text = datei.startsWith(u'<') ? datei.toUtf8() : f.readAll();
        bool ok = true;
        for (qsizetype i = 0; i < text.size(); i += 7)
            ok = ok && leser.hinzufuegen(QByteArrayView(text).sliced(i, std::min<qsizetype>(7, text.size() - i)));
        QCOMPARE(ok && leser.vollstaendig() ? gelesen : QStringList{"unlesbar"}, erwartet);
    }

    // Only an href directly inside the collection names a resource; a request goes nowhere else.
    void innerhalb_data()
    {
        QTest::addColumn<QString>("href");     // "SAMMLUNG|href" in another collection than /anna/gb/
        QTest::addColumn<QString>("erwartet"); // the resource's path as sent, empty for none
        QTest::newRow("relativ") << "a.ics"
                                 << "/anna/gb/a.ics";
        QTest::newRow("maskiert, absolut") << "http://127.0.0.1:5232/anna/gb/Geb%C3%BCrtstag%20A.ics"
                                           << "/anna/gb/Geb%C3%BCrtstag%20A.ics";
        QTest::newRow("Ordner darüber") << "../other/a.ics"
                                        << "";
        QTest::newRow("Wurzel") << "/"
                                << "";
        QTest::newRow("maskierte Punkte") << "/anna/gb/%2e%2e/x.ics"
                                          << "";
        QTest::newRow("Punkte im Pfad") << "/anna/gb/./a.ics"
                                        << "";
        QTest::newRow("maskierter Schrägstrich") << "/anna/gb/a%2Fb.ics"
                                                 << "";
        QTest::newRow("tiefer") << "/anna/gb/sub/a.ics"
                                << "";
        QTest::newRow("anderer Port") << "http://127.0.0.1:5233/anna/gb/a.ics"
                                      << "";
        QTest::newRow("https") << "https://127.0.0.1:5232/anna/gb/a.ics"
                               << "";
        QTest::newRow("Zeilenumbruch") << "/anna/gb/a%0A.ics"
                                       << "";
        QTest::newRow("die Sammlung") << "/anna/gb/"
                                      << "";
        QTest::newRow("Schrägstrich im Namen der Sammlung") << "/anna/a%2Fb/|x.ics"
                                                            << "/anna/a%2Fb/x.ics";
    }

    void innerhalb()
    {
        QFETCH(QString, href);
        QFETCH(QString, erwartet);
        const QUrl in = href.contains(u'|') ? sammlung.resolved(QUrl(href.section(u'|', 0, 0))) : sammlung;
        const auto url = caldav::innerhalb(in, href.section(u'|', -1));
        QCOMPARE(url ? url->path(QUrl::FullyEncoded) : QString(), erwartet);
    }

    // Plain http only to this computer; "localhost" only as what it resolves to.
    void adresse_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("localhost"); // what the resolver gives for it
        QTest::addColumn<int>("art");           // -1: allowed
        const int http = int(caldav::Fehler::Art::Unverschluesselt);
        QTest::newRow("http, 127.8.9.10") << "http://127.8.9.10/anna/gb/"
                                          << "" << -1;
        QTest::newRow("http, ::1") << "http://[::1]:5232/anna/gb/"
                                   << "" << -1;
        QTest::newRow("http, localhost") << "http://LocalHost/anna/gb/"
                                         << "127.0.0.1 ::1" << -1;
        QTest::newRow("http, localhost umgebogen") << "http://localhost/anna/gb/"
                                                   << "127.0.0.1 192.0.2.7" << http;
        QTest::newRow("http, anderer Rechner") << "http://kalender.example/anna/gb/"
                                               << "" << http;
        QTest::newRow("http, localhost als Vorsilbe") << "http://localhost.kalender.example/gb/"
                                                      << "127.0.0.1" << http;
        QTest::newRow("Kennwort in der Adresse") << "https://anna:geheim@kalender.example/anna/gb/"
                                                 << "" << int(caldav::Fehler::Art::KennwortInAdresse);
        QTest::newRow("keine Adresse") << "kalender.example/%zz"
                                       << "" << int(caldav::Fehler::Art::KeineAdresse);
    }

    void adresse()
    {
        QFETCH(QString, url);
        QFETCH(QString, localhost);
        QFETCH(int, art);
        const auto fehler = caldav::adressfehler(url, [&](const QString&) {
            QList<QHostAddress> adressen;
            for (const QString& a : localhost.split(u' ', Qt::SkipEmptyParts))
                adressen << QHostAddress(a);
            return adressen;
        });
        QCOMPARE(fehler ? int(fehler->art) : -1, art);
        if (fehler)
            QVERIFY(!fehler->ort.contains("geheim")
                    && (art == int(caldav::Fehler::Art::KennwortInAdresse) || fehler->ort == url));
    }

    // The entry for k.example as "login:password", or "-" for none.
    void netrc_data()
    {
        // clang-format off
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Groß und klein, über Zeilen")
            << QByteArray("machine b.example login x password y\nmachine K.example\n\tlogin anna\n\tpassword geheim")
            << "" << "anna:geheim";
        QTest::newRow("default nur zuletzt")
            << QByteArray("default login gast password offen\nmachine k.example login anna password geheim") << ""
            << "anna:geheim";
        QTest::newRow("macdef, Anführungszeichen")
            << QByteArray("macdef init\nmachine k.example login x password y\n\n"
                          "machine k.example login anna password \"zwei \\\"W\\\"\"")
            << "" << "anna:zwei \"W\"";
        QTest::newRow("login aus der Adresse")
            << QByteArray("machine k.example login bert password b1 machine k.example login anna password a1") << "anna"
            << "anna:a1";
        QTest::newRow("keiner") << QByteArray("machine b.example login x password y") << "" << "-";
        // clang-format on
    }

    void netrc()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, login);
        QFETCH(QString, erwartet);
        const auto zugang = caldav::netrcSuchen(text, "k.example", login);
        QCOMPARE(zugang ? zugang->login + u':' + zugang->passwort : QString("-"), erwartet);
    }

    // A pipe in place of ~/.netrc would block a plain open for ever.
    void netrcAlsRohr()
    {
        QTemporaryDir heim;
        QCOMPARE(::mkfifo(QFile::encodeName(heim.filePath(".netrc")).constData(), 0600), 0);
        const caldav::Netrc netrc = caldav::zugangLesen(heim.path(), "k.example");
        QVERIFY(std::holds_alternative<caldav::Fehler>(netrc));
        QCOMPARE(std::get<caldav::Fehler>(netrc).art, caldav::Fehler::Art::NetrcUnlesbar);
    }

    // What a run changes: the calendar is a view of the book, and every other resource stays.
    void planen_data()
    {
        QTest::addColumn<QStringList>("buch");
        QTest::addColumn<QStringList>("server");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<int>("unveraendert");
        const QStringList anna{"Anna"};
        QTest::newRow("leer") << anna << QStringList() << QStringList{"Anlegen Anna"} << 0;
        QTest::newRow("wie geschrieben") << anna << QStringList{"a.ics|=Anna"} << QStringList() << 1;
        QTest::newRow("anderswo geändert") << anna << QStringList{"a.ics|~Anna"} << QStringList{"Ersetzen a.ics!"} << 0;
        QTest::newRow("ein Tag am Telefon geändert")
            << anna << QStringList{"a.ics|+Anna"} << QStringList{"Ersetzen a.ics!"} << 0;
        QTest::newRow("ohne Fingerabdruck")
            << anna << QStringList{"a.ics|-Anna"} << QStringList{"Ersetzen a.ics!"} << 0;
        QTest::newRow("zweimal dieselbe Adresse")
            << anna << QStringList{"a.ics|=Anna", "a.ics|=Anna"} << QStringList() << 1;
        const caldav::Soll anna1 = caldav::sollTermine(eintraege(anna), {}).constFirst();
        QTest::newRow("zwei derselben UID") << anna << QStringList{"b.ics|=Anna", anna1.kennung.ressource() + "|=Anna"}
                                            << QStringList{"Entfernen b.ics"} << 1;
        QTest::newRow("Name besetzt") << anna << QStringList{anna1.kennung.ressource() + "|fremd"}
                                      << QStringList{"Anlegen Anna.1"} << 0;
        QTest::newRow("frühere Form, fremde bleiben")
            << anna << QStringList{"gedenkbuch-eintrag-1.ics|#1", "f.ics|fremd"}
            << QStringList{"Anlegen Anna", "Entfernen gedenkbuch-eintrag-1.ics"} << 0;
        QTest::newRow("umbenannt") << QStringList{"Anna Berg"} << QStringList{"a.ics|=Anna"}
                                   << QStringList{"Anlegen Anna Berg", "Entfernen a.ics"} << 0;
        QTest::newRow("zwei gleichen Namens")
            << QStringList{"Anna", "Anna+1"} << QStringList{"a.ics|=Anna"} << QStringList{"Anlegen Anna"} << 1;
    }

    void planen()
    {
        QFETCH(QStringList, buch);
        QFETCH(QStringList, server);
        QFETCH(QStringList, erwartet);
        QFETCH(int, unveraendert);
        const QList<caldav::Soll> soll = caldav::sollTermine(eintraege(buch), {3, {}});
        QList<caldav::Vorhanden> da;
        for (const QString& s : server)
            da.append(vorhanden(s));
        const caldav::Plan plan = caldav::planen(sammlung, da, soll);
        QCOMPARE(schritte(plan, soll), erwartet);
        QCOMPARE(plan.unveraendert, unveraendert);
        QSet<QString> uids;
        for (const caldav::Soll& s : soll)
            uids.insert(s.kennung.uid());
        QCOMPARE(uids.size(), soll.size());
    }

    // The conversation of one step with a server that answers as recorded: "status etag" per
    // request, and what the client sent.
    void ausfuehren_data()
    {
        QTest::addColumn<QString>("art"); // Ersetzen with the ETag "e1", or Anlegen
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QStringList>("gehoert");
        QTest::addColumn<QString>("bericht"); // "neu geändert ok|fehlgeschlagen", or "Ende" of the run
        const QString put = "PUT /anna/gb/a.ics";
        QTest::newRow("412, neu gelesen, einmal wiederholt")
            << "Ersetzen" << QStringList{"412", "200 \"e2\" ~", "412"}
            << QStringList{put + " If-Match: \"e1\"", "GET /anna/gb/a.ics", put + " If-Match: \"e2\""}
            << "0 0 fehlgeschlagen";
        QTest::newRow("412, dann geschrieben")
            << "Ersetzen" << QStringList{"412", "200 \"e2\" ~", "204"}
            << QStringList{put + " If-Match: \"e1\"", "GET /anna/gb/a.ics", put + " If-Match: \"e2\""} << "0 1 ok";
        QTest::newRow("ETag mit Zeilenumbruch")
            << "Ersetzen\r\nAuthorization: x" << QStringList{"200 \"e2\" ~", "204"}
            << QStringList{"GET /anna/gb/a.ics", put + " If-Match: \"e2\""} << "0 1 ok";
        QTest::newRow("auf den Kalender umgeleitet")
            << "Ersetzen" << QStringList{"308 - /anna/gb/"} << QStringList{put + " If-Match: \"e1\""} << "Ende";
        QTest::newRow("207 mit 507") << "Ersetzen" << QStringList{"207 - 507"} << QStringList{put + " If-Match: \"e1\""}
                                     << "0 0 fehlgeschlagen";
        QTest::newRow("Name inzwischen besetzt")
            << "Anlegen" << QStringList{"412", "200 \"f\" fremd", "201"}
            << QStringList{put + " If-None-Match: *", "GET /anna/gb/a.ics",
                           "PUT /anna/gb/"
                               + caldav::sollTermine(eintraege({"Anna"}), {}).constFirst().kennung.ressource(1)
                               + " If-None-Match: *"}
            << "1 0 ok";
    }

    void ausfuehren()
    {
        QFETCH(QString, art);
        QFETCH(QStringList, antworten);
        QFETCH(QStringList, gehoert);
        QFETCH(QString, bericht);
        const QList<caldav::Soll> soll = caldav::sollTermine(eintraege({"Anna", "Bert"}), {});
        Aufnahme server;
        for (const QString& a : antworten) {
            caldav::Antwort antwort{a.section(u' ', 0, 0).toInt()};
            antwort.etag = a.section(u' ', 1, 1).toLatin1();
            const QString was = a.section(u' ', 2, 2);
            antwort.ziel = antwort.status == 308 ? was.toLatin1() : QByteArray();
            if (was == "~")
                antwort.inhalt = QByteArray(soll[0].inhalt).replace("SUMMARY:", "SUMMARY:Frau ");
            if (was == "fremd")
                antwort.inhalt = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:x@y\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
            if (antwort.status == 207)
                antwort.inhalt = "<multistatus xmlns='DAV:'><response><href>a.ics</href><propstat><prop/>"
                                 "<status>HTTP/1.1 "
                    + was.toLatin1() + " X</status></propstat></response></multistatus>";
            server.antworten << antwort;
        }
        // The second entry's event follows, so a failure with the first must not end the run.
        server.antworten << caldav::Antwort{201};
        const QByteArray etag = art.startsWith("Ersetzen") ? "\"e1\"" + art.mid(8).toLatin1() : QByteArray();
        caldav::Plan plan;
        plan.schritte.append(
            {art.startsWith("Anlegen") ? caldav::Schritt::Art::Anlegen : caldav::Schritt::Art::Ersetzen,
             sammlung.resolved(QUrl("a.ics")), caldav::gueltigesEtag(etag), 0, soll[0].kennung.uid(), false, 0});
        plan.schritte.append({caldav::Schritt::Art::Anlegen, sammlung.resolved(QUrl("b.ics")), {}, 1, {}, false, 0});
        caldav::Verbindung verbindung(server, sammlung, caldav::Zugang{"anna", "geheim"});
        caldav::Bericht b;
        caldav::ausfuehren(verbindung, sammlung, plan, soll, b);
        if (bericht == "Ende") {
            QCOMPARE(server.gehoert, gehoert);
            QVERIFY(b.abbruch && b.abbruch->art == caldav::Fehler::Art::UmleitungAnderswohin);
            return;
        }
        QCOMPARE(server.gehoert.mid(0, server.gehoert.size() - 1), gehoert);
        QCOMPARE(server.gehoert.constLast(), "PUT /anna/gb/b.ics If-None-Match: *");
        QCOMPARE(QString("%1 %2 %3")
                     .arg(b.neu - 1)
                     .arg(b.geaendert)
                     .arg(b.fehlgeschlagen.isEmpty() ? "ok" : "fehlgeschlagen"),
                 bericht);
    }

    // Making sure of the calendar: "status [Location]" per request, "K" a 207 that shows a calendar,
    // "S" one that shows another collection. A redirect leads only to the same server; a 409 to
    // MKCALENDAR when another run made the calendar at that moment counts as made.
    void bereiten_data()
    {
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("ergebnis"); // the calendar's path, or the kind of failure
        QTest::newRow("da") << QStringList{"207 K"} << "/anna/gb/";
        QTest::newRow("auf denselben Server umgeleitet")
            << QStringList{"308 /dav/anna/gb/", "207 K"} << "/dav/anna/gb/";
        QTest::newRow("auf einen anderen Server umgeleitet")
            << QStringList{"308 https://andere.example/anna/gb/"}
            << QString::number(int(caldav::Fehler::Art::UmleitungAnderswohin));
        QTest::newRow("auf einen anderen Port umgeleitet")
            << QStringList{"308 http://127.0.0.1:5233/anna/gb/"}
            << QString::number(int(caldav::Fehler::Art::UmleitungAnderswohin));
        QTest::newRow("angelegt") << QStringList{"404", "201"} << "/anna/gb/";
        QTest::newRow("409, von einem anderen Lauf angelegt") << QStringList{"404", "409", "207 K"} << "/anna/gb/";
        QTest::newRow("409, Ordner fehlt")
            << QStringList{"404", "409", "404"} << QString::number(int(caldav::Fehler::Art::ElternFehlt));
        QTest::newRow("405, anderes da") << QStringList{"404", "405", "207 S"}
                                         << QString::number(int(caldav::Fehler::Art::KeinKalender));
    }

    void bereiten()
    {
        QFETCH(QStringList, antworten);
        QFETCH(QString, ergebnis);
        QFile kalender(QStringLiteral(GEDENKBUCH_BEISPIELE "/caldav/radicale-kalender.xml"));
        QVERIFY(kalender.open(QIODevice::ReadOnly));
        const QByteArray k = kalender.readAll(), s = QByteArray(k).replace("<C:calendar />", "");
        Aufnahme server;
        for (const QString& a : antworten) {
            caldav::Antwort antwort{a.section(u' ', 0, 0).toInt()};
            const QString mehr = a.section(u' ', 1);
            antwort.inhalt = mehr == "K" ? k : mehr == "S" ? s : QByteArray();
            antwort.ziel = antwort.status == 308 ? mehr.toLatin1() : QByteArray();
            server.antworten << antwort;
        }
        caldav::Verbindung verbindung(server, sammlung, caldav::Zugang{"anna", "geheim"});
        const auto bereit = caldav::sammlungBereiten(verbindung, sammlung);
        const auto* fehler = std::get_if<caldav::Fehler>(&bereit);
        QCOMPARE(fehler ? QString::number(int(fehler->art)) : std::get<caldav::Sammlung>(bereit).url.path(), ergebnis);
        QVERIFY(server.antworten.isEmpty());
    }

    // An address book read without a token: a listing cut short by a 507, or one that names cards
    // outside the collection, shows no card as gone. A card is read once, however often the server
    // names it, and one not asked for is none. Cards too large together are asked for in halves.
    void adressbuchLesen_data()
    {
        QTest::addColumn<QStringList>("liste"); // the hrefs of the cards; "507": the collection cut short
        QTest::addColumn<bool>("vollstaendig");
        QTest::addColumn<QStringList>("gelesen"); // cards read whole; a.vcf and b.vcf are known
        QTest::newRow("ganz") << QStringList{"a.vcf", "b.vcf"} << true << QStringList();
        QTest::newRow("507") << QStringList{"a.vcf", "507"} << false << QStringList();
        QTest::newRow("eine Karte außerhalb") << QStringList{"a.vcf", "/bert/k/b.vcf"} << false << QStringList();
        QTest::newRow("zweimal genannt") << QStringList{"a.vcf", "c.vcf", "c.vcf"} << true << QStringList{"c.vcf"};
        QTest::newRow("zusammen zu groß")
            << QStringList{"a.vcf", "c.vcf", "d.vcf"} << true << QStringList{"c.vcf", "d.vcf"};
    }

    void adressbuchLesen()
    {
        QFETCH(QStringList, liste);
        QFETCH(bool, vollstaendig);
        QFETCH(QStringList, gelesen);
        const auto antwort = [](const QString& href, const QByteArray& status, const QByteArray& prop = {}) {
            return "<response><href>" + href.toLatin1() + "</href><propstat><prop>" + prop + "</prop><status>HTTP/1.1 "
                + status + " X</status></propstat></response>";
        };
        const QByteArray kopf = "<multistatus xmlns='DAV:' xmlns:C='urn:ietf:params:xml:ns:carddav'>";
        Aufnahme server;
        server.antworten << caldav::Antwort{207} << caldav::Antwort{207};
        server.antworten[0].inhalt = kopf
            + antwort(sammlung.path(), "200", "<resourcetype><C:addressbook/></resourcetype>") + "</multistatus>";
        server.antworten[1].inhalt = kopf;
        for (const QString& href : liste)
            server.antworten[1].inhalt
                += href == "507" ? antwort(sammlung.path(), "507") : antwort(href, "200", "<getetag>e</getetag>");
        server.antworten[1].inhalt += "</multistatus>";
        // The multiget's answer names each card twice and one more; two cards at once are too large,
        // after the first came whole.
        const QByteArray karte = "<getetag>f</getetag><C:address-data>BEGIN:VCARD&#13;\nEND:VCARD</C:address-data>";
        const bool zuGross = gelesen.size() > 1;
        if (zuGross)
            server.antworten << caldav::Antwort{0,     kopf + antwort(gelesen[0], "200", karte),    {}, {},
                                                false, caldav::Fehler{caldav::Fehler::Art::ZuGross}};
        QList<QStringList> teile = gelesen.isEmpty() ? QList<QStringList>() : QList<QStringList>{gelesen};
        if (zuGross)
            teile = {{gelesen[0]}, {gelesen[1]}};
        for (const QStringList& teil : std::as_const(teile)) {
            server.antworten << caldav::Antwort{207, kopf};
            for (const QString& href : teil + teil + QStringList{"x.vcf"})
                server.antworten.last().inhalt += antwort(href, "200", karte);
            server.antworten.last().inhalt += "</multistatus>";
        }
        caldav::Verbindung verbindung(server, sammlung, std::nullopt);
        const auto ergebnis = kontakte::lesen(verbindung, sammlung, std::nullopt, {{"a.vcf", "e"}, {"b.vcf", "e"}});
        QVERIFY(std::holds_alternative<kontakte::Stand>(ergebnis));
        const kontakte::Stand& stand = std::get<kontakte::Stand>(ergebnis);
        QCOMPARE(stand.vollstaendig, vollstaendig);
        QCOMPARE(stand.alle.first(), "a.vcf");
        QStringList karten;
        for (const kontakte::Karte& k : stand.karten)
            karten << k.name;
        QCOMPARE(karten, gelesen);
        QVERIFY(server.antworten.isEmpty());
    }

    void kalender_data()
    {
        // clang-format off
        QTest::addColumn<int>("status"); // the answer to the first request, none for 0; a redirect leads to port 5233
        QTest::addColumn<QString>("meldung"); // $H: the home folder, $D: the book
        QTest::newRow("falsches Kennwort") << 401
            << "Der Server 127.0.0.1 hat die Anmeldung als „anna“ abgelehnt. Prüfen Sie Name und Kennwort in ~/.netrc.";
        QTest::newRow("Umleitung zu einem anderen Server") << 308
            << "Der Server 127.0.0.1:5232 leitet auf http://127.0.0.1:5233/anna/gb/ um, zu einem anderen Server oder aus "
               "dem Kalender hinaus; dorthin wird nichts gesendet, auch nicht das Kennwort aus ~/.netrc.";
        QTest::newRow("offene .netrc") << 0
            << "Die Datei $H/.netrc dürfen auch andere Benutzer lesen oder ändern (Rechte 640), darum wird sie nicht "
               "verwendet. Abhilfe: chmod 600 $H/.netrc";
        QTest::newRow("beschädigte Datei") << 0
            << "Nicht alle Einträge konnten gelesen werden. Die Datei $D ist beschädigt.";
        // clang-format on
    }

    // The command on the network its context gives: a failure ends the run with its German message
    // and status 1, after the first request at most, and the password stays in ~/.netrc.
    void kalender()
    {
        QFETCH(int, status);
        QFETCH(QString, meldung);
        Testdatenbank db;
        db.fuellen(600);
        QVERIFY(!meldung.contains("$D") || beschaedigen(db.pfad()));
        QTemporaryDir heim;
        QVERIFY(schreiben(heim.filePath(".netrc"), "machine 127.0.0.1 login anna password geheim"));
        QVERIFY(QFile::setPermissions(heim.filePath(".netrc"),
                                      QFile::ReadOwner | QFile::WriteOwner
                                          | (meldung.contains("640") ? QFile::ReadGroup : QFile::Permissions())));
        Aufnahme server;
        server.antworten << caldav::Antwort{status};
        server.antworten.first().ziel = "http://127.0.0.1:5233/anna/gb/";
        const Lauf lauf
            = befehl({"--ordner", db.ordner(), "kalender", sammlung.toString()}, {.heim = heim.path()}, &server);
        QVERIFY2(lauf.status == 1
                     && lauf.fehler.startsWith(meldung.replace("$H", heim.path()).replace("$D", db.pfad())),
                 qPrintable(lauf.fehler));
        QCOMPARE(server.gehoert, status ? QStringList{"PROPFIND /anna/gb/"} : QStringList());
        QVERIFY(!(lauf.ausgabe + lauf.fehler).contains("geheim"));
    }

    // The alarm rings at 09:00 local time on the day, also on days the clocks change, by RFC 5545
    // read on its own: a trigger related to the end counts from the end, days of a duration are
    // nominal days and keep the local time, hours are exact.
    void alarmAmUmstellungstag_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<int>("vorlauf");
        QTest::newRow("Berlin, Sommerzeit") << QByteArray("Europe/Berlin") << QDate(2031, 3, 30) << 0;
        QTest::newRow("Berlin, Winterzeit, 2 Tage") << QByteArray("Europe/Berlin") << QDate(2031, 10, 28) << 2;
        QTest::newRow("New York, Winterzeit") << QByteArray("America/New_York") << QDate(2031, 11, 2) << 0;
        QTest::newRow("New York, Sommerzeit, 1 Tag") << QByteArray("America/New_York") << QDate(2031, 3, 10) << 1;
    }

    void alarmAmUmstellungstag()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, tag);
        QFETCH(int, vorlauf);
        const QTimeZone ort(zone);
        QVERIFY(ort.isValid());
        const core::Eintrag e{1, "Anna", qint16(tag.day()), qint16(tag.month()), {}, {}};
        const QString text
            = QString::fromUtf8(termin::kalenderobjekt(termin::jahrestermin(e, "u", tag, {}, vorlauf)).inhalt)
                  .replace("\r\n ", "");
        const auto datum = [&](const char* name) {
            const auto t = QRegularExpression(QString("\r\n%1;VALUE=DATE:(\\d{8})\r\n").arg(name)).match(text);
            return QDateTime(QDate::fromString(t.captured(1), "yyyyMMdd"), QTime(0, 0), ort); // local midnight
        };
        const auto t = QRegularExpression("\r\nTRIGGER(;RELATED=(START|END))?:([+-])?P(?:(\\d+)W)?(?:(\\d+)D)?"
                                          "(?:T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)S)?)?\r\n")
                           .match(text);
        QVERIFY2(t.hasMatch(), qPrintable(text));
        const int vorzeichen = t.captured(3) == "-" ? -1 : 1;
        const QDateTime bezug = datum(t.captured(2) == "END" ? "DTEND" : "DTSTART");
        const QDateTime klingelt = bezug.addDays(vorzeichen * (7 * t.captured(4).toInt() + t.captured(5).toInt()))
                                       .addSecs(vorzeichen
                                                * (3600 * t.captured(6).toLongLong() + 60 * t.captured(7).toLongLong()
                                                   + t.captured(8).toLongLong()));
        QCOMPARE(klingelt, QDateTime(tag.addDays(-vorlauf), QTime(9, 0), ort));
    }
};

QTEST_GUILESS_MAIN(TestKalenderteile)
#include "tst_kalenderteile.moc"
