// The parts of the calendar publication that need no server: multistatus answers as servers
// really send them, the .netrc, and which addresses may be used.
#include "caldav/adresse.h"
#include "caldav/multistatus.h"
#include "caldav/netrc.h"
#include "caldav/termin.h"

#include <QFile>
#include <QTest>

class TestKalenderteile : public QObject {
    Q_OBJECT

private slots:
    // Each resource as "path status etag type owner": K a calendar (with its components), S another
    // collection; the owner of its event: our entry's number, "fremd", or "-" without an event.
    void multistatus_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Radicale, ein Kalender") << "radicale-kalender.xml" << "http://127.0.0.1:5232/anna/gb/"
            << QStringList{"/anna/gb/ 200 \"47aecc0e2376eb4e3b7a619def8a3a667de33f4990d3a59c9d7a616d8c5b44ba\" K:VEVENT -"};
        QTest::newRow("Radicale, kein Kalender") << "radicale-benutzer.xml" << "http://127.0.0.1:5232/anna/"
                                                 << QStringList{"/anna/ 200  S -"};
        QTest::newRow("Radicale, Termine, maskierte Adresse") << "radicale-termine.xml" << "http://127.0.0.1:5232/anna/gb/"
            << QStringList{"/anna/gb/Gebürtstag Anna.ics 200 \"6cff14d57e4c1ee7fcc6aeb5202310cd86b2676148feb01a4e25681f62f76666\" - fremd",
                           "/anna/gb/gedenkbuch-eintrag-1.ics 200 \"585703aa9c3d3874522256ba165ae742c2b1140b32bb8c12520e258e69b84d68\" - 1"};
        QTest::newRow("404 in der 207") << "radicale-fehlt.xml" << "http://127.0.0.1:5232/anna/gb/"
            << QStringList{"/anna/gb/weg.ics 404  - -",
                           "/anna/gb/Gebürtstag Anna.ics 200 \"6cff14d57e4c1ee7fcc6aeb5202310cd86b2676148feb01a4e25681f62f76666\" - fremd"};
        QTest::newRow("Präfixe d: und cal:, unsere UID ohne Fingerabdruck")
            << "sabre-termine.xml" << "https://kalender.example/remote.php/dav/calendars/anna/gedenkbuch/"
            << QStringList{"/remote.php/dav/calendars/anna/gedenkbuch/gedenkbuch-eintrag-7.ics 200 \"9f3b1c0d2e4a\" - 7",
                           "/remote.php/dav/calendars/anna/gedenkbuch/Feier übermorgen@familie.ics 200 \"77aa01\" - fremd"};
        QTest::newRow("Sammlung nennt sich selbst, fremder Namensraum")
            << "icloud-selbst.xml" << "https://kalender.example:8443/12345/calendars/gedenkbuch/"
            << QStringList{"/12345/calendars/gedenkbuch/ 200 \"HwoQEgwAAAh4\" - -",
                           "/12345/calendars/gedenkbuch/gedenkbuch-eintrag-3.ics 200 \"C=12@U=0f1e\" - 3"};
    }

    void multistatus()
    {
        QFETCH(QString, datei);
        QFETCH(QString, basis);
        QFETCH(QStringList, erwartet);
        QFile f(QStringLiteral(GEDENKBUCH_BEISPIELE "/caldav/") + datei);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto ressourcen = caldav::multistatusLesen(f.readAll(), QUrl(basis));
        QVERIFY(ressourcen);
        QStringList gelesen;
        for (const caldav::Ressource& r : *ressourcen) {
            const QString art = r.kalender ? "K:" + r.komponenten.join(u',') : r.sammlung ? "S" : "-";
            const auto unser = caldav::eigenerTermin(r.kalenderdaten);
            const QString eigner = unser ? QString::number(unser->id) : r.kalenderdaten.isEmpty() ? "-" : "fremd";
            QVERIFY(r.url.host() == QUrl(basis).host());
            gelesen << QStringList{r.pfad(), QString::number(r.status), QString::fromUtf8(r.etag), art, eigner}.join(u' ');
        }
        QCOMPARE(gelesen, erwartet);
    }

    // The entry for a host, as "login:password", or "-" for none.
    void netrc_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("eine Zeile") << QByteArray("machine kalender.example login anna password geheim\n") << "" << "anna:geheim";
        QTest::newRow("Groß und klein, über Zeilen")
            << QByteArray("machine andere.example login x password y\nmachine KALENDER.example\n\tlogin anna\n\tpassword geheim") << ""
            << "anna:geheim";
        QTest::newRow("default nur zuletzt")
            << QByteArray("default login gast password offen\nmachine kalender.example login anna password geheim") << ""
            << "anna:geheim";
        QTest::newRow("default") << QByteArray("machine andere.example login x password y\ndefault login gast password offen")
                                 << "" << "gast:offen";
        QTest::newRow("macdef übersprungen")
            << QByteArray("macdef init\nmachine kalender.example login falsch password falsch\n\n"
                          "machine kalender.example login anna password \"zwei \\\"Wörter\\\"\"")
            << "" << "anna:zwei \"Wörter\"";
        QTest::newRow("login aus der Adresse") << QByteArray("machine kalender.example login bert password b1\n"
                                                             "machine kalender.example login anna password a1")
                                               << "anna" << "anna:a1";
        QTest::newRow("Kennwort heißt machine") << QByteArray("machine kalender.example login anna password machine") << ""
                                                << "anna:machine";
        QTest::newRow("keiner") << QByteArray("machine andere.example login x password y") << "" << "-";
    }

    void netrc()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, login);
        QFETCH(QString, erwartet);
        const auto zugang = caldav::netrcSuchen(text, "kalender.example", login);
        QCOMPARE(zugang ? zugang->login + u':' + zugang->passwort : QString("-"), erwartet);
    }

    // Plain http only to the loopback address, no password in the address.
    void adresse_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("https") << "https://kalender.example/anna/gb/" << true;
        QTest::newRow("http, 127.0.0.1") << "http://127.0.0.1:5232/anna/gb/" << true;
        QTest::newRow("http, 127.8.9.10") << "http://127.8.9.10/anna/gb/" << true;
        QTest::newRow("http, ::1") << "http://[::1]:5232/anna/gb/" << true;
        QTest::newRow("http, localhost") << "http://LocalHost/anna/gb/" << true;
        QTest::newRow("http, anderer Rechner") << "http://kalender.example/anna/gb/" << false;
        QTest::newRow("http, 128.0.0.1") << "http://128.0.0.1/anna/gb/" << false;
        QTest::newRow("http, localhost als Vorsilbe") << "http://localhost.kalender.example/anna/gb/" << false;
        QTest::newRow("Kennwort in der Adresse") << "https://anna:geheim@kalender.example/anna/gb/" << false;
        QTest::newRow("ftp") << "ftp://kalender.example/anna/gb/" << false;
    }

    void adresse()
    {
        QFETCH(QString, url);
        QFETCH(bool, erlaubt);
        const QString fehler = caldav::adressfehler(QUrl(url));
        QCOMPARE(fehler.isEmpty(), erlaubt);
        QVERIFY(!fehler.contains("geheim"));
    }
};

QTEST_GUILESS_MAIN(TestKalenderteile)
#include "tst_kalenderteile.moc"
