"""primitiva-cli update against a local draw-data server, directly and through tinyproxy."""

import datetime
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import unittest
import urllib.parse

from clitest import free_port, start_tinyproxy

CLI = os.environ["PRIMITIVA_CLI"]
DRAW_PATH = "/zahlen/lotto_neu.asp"
FIRST_MONDAY_DRAW = datetime.date(2022, 7, 11)


def next_draw_day(day):
    """The first later Thursday or Saturday, or a Monday from 11 July 2022 on."""
    day += datetime.timedelta(days=1)
    while not (day.weekday() in (3, 5) or (day.weekday() == 0 and day >= FIRST_MONDAY_DRAW)):
        day += datetime.timedelta(days=1)
    return day


def plan(start, today):
    """The draw days the update asks for after `start`, up to today."""
    days = []
    day = next_draw_day(start)
    while day <= today:
        days.append(day)
        day = next_draw_day(day)
    return days


def saturday_before(day, at_least):
    day -= datetime.timedelta(days=at_least)
    while day.weekday() != 5:
        day -= datetime.timedelta(days=1)
    return day


def compact(day):
    return day.strftime("%Y%m%d")


class DrawServer:
    """Answers GET /zahlen/lotto_neu.asp?Programm=Primitiva&Datum=yyyymmdd from a table:
    date -> ("reply", status, reason, body bytes) | ("silent",) | ("raw", bytes).
    Dates missing from the table get 404."""

    def __init__(self):
        self.answers = {}
        self.requests = []
        self.release = threading.Event()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                url = urllib.parse.urlsplit(self.path)
                query = urllib.parse.parse_qs(url.query)
                date = query.get("Datum", [""])[0]
                server.requests.append(self.path)
                if url.path != DRAW_PATH or query.get("Programm") != ["Primitiva"]:
                    return self.answer(400, "Bad Request", b"")
                kind, *rest = server.answers.get(date, ("reply", 404, "Not Found", b"no such page"))
                if kind == "silent":
                    server.release.wait(60)
                elif kind == "hold":
                    server.release.wait(60)
                    self.answer(*rest)
                elif kind == "raw":
                    self.wfile.write(rest[0])
                else:
                    self.answer(*rest)

            def answer(self, status, reason, body):
                self.send_response_only(status, reason)
                self.send_header("Content-Type", "text/plain")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.httpd.daemon_threads = True
        self.port = self.httpd.server_address[1]
        self.base = f"http://127.0.0.1:{self.port}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.release.set()
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join(10)


class Update(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="primitiva-update-")
        self.server = DrawServer()
        self.today = datetime.date.today()

    def tearDown(self):
        self.server.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def run_cli(self, *args, server=None):
        env = dict(os.environ, PRIMITIVA_HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"))
        server = self.server.base if server is None else server
        # The results feed is off: these tests talk to the draw-data server only.
        return subprocess.run([CLI, "--home", self.home, "--defaults", "--set", f"DrawServer={server}",
                               "--set", "ResultsFeed=", *args],
                              capture_output=True, text=True, env=env, timeout=90)

    def cli(self, *args, **kwargs):
        result = self.run_cli(*args, **kwargs)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def import_draws(self, lines):
        path = os.path.join(self.home, "draws.csv")
        with open(path, "w") as f:
            f.write("".join(line + "\n" for line in lines))
        self.cli("import", path)

    def draw_file(self):
        with open(os.path.join(self.home, "primitiva.dat"), "rb") as f:
            return f.read()

    def serve(self, day, *lines):
        body = "".join(line + "\r\n" for line in lines).encode()
        self.server.answers[compact(day)] = ("reply", 200, "OK", body)
        return ["Loading .. " + compact(day), f"Received {len(body)} bytes"]

    def test_update_stores_one_draw_per_date_and_reports_every_status(self):
        latest = saturday_before(self.today, 15)
        self.import_draws([f"{latest:%Y-%m-%d},1,2,3,4,5,6,7,8"])
        days = plan(latest, self.today)
        self.assertGreaterEqual(len(days), 4)

        expected = self.serve(days[0], "Primitiva,3,11,13,15,34,35,27,0;", "x,49,1,2,3,4,5,6,9;rest")
        self.server.answers[compact(days[1])] = ("reply", 404, "Not Found", b"gone")
        expected += ["Loading .. " + compact(days[1]), "Received 4 bytes", "Failed : 404 Not Found"]
        expected += self.serve(days[2], "x,10,20,30,40,41,42,43,5")  # no ";": reintegro 0
        for day in days[3:]:
            self.server.answers[compact(day)] = ("reply", 500, "Internal Server Error", b"")
            expected += ["Loading .. " + compact(day), "Received 0 bytes", f"{day:%d.%m.%Y} noch nicht da!"]

        result = self.run_cli("update")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout.splitlines(), expected)
        # The second line for the first day is not stored, and that is said.
        self.assertIn(f"1 weitere Zeilen der Antwort wurden nicht gespeichert: {days[0]:%d.%m.%Y}", result.stderr)
        self.assertEqual(self.server.requests,
                         [f"{DRAW_PATH}?Programm=Primitiva&Datum={compact(day)}" for day in days])
        self.assertEqual(self.cli("draws").splitlines(), [
            f"{latest:%Y-%m-%d} 1 2 3 4 5 6 7 8",
            f"{days[0]:%Y-%m-%d} 3 11 13 15 34 35 27 0",
            f"{days[2]:%Y-%m-%d} 10 20 30 40 41 42 43 0",
        ])

        # Up to date: the next update asks for the days after the newest stored draw only.
        self.server.requests.clear()
        self.cli("update")
        self.assertEqual(self.server.requests,
                         [f"{DRAW_PATH}?Programm=Primitiva&Datum={compact(day)}" for day in days[3:]])

    def test_rebuild_from_a_date(self):
        self.import_draws(["2020-01-02,1,2,3,4,5,6,7,8", "2020-01-04,9,10,11,12,13,14,15,1"])
        start = saturday_before(self.today, 12) - datetime.timedelta(days=2)  # a Thursday
        days = plan(start, self.today)
        expected = []
        for k, day in enumerate(days):
            expected += self.serve(day, f"P,{k + 1},{k + 11},{k + 21},{k + 31},{k + 41},{k + 2},{k + 3},{k % 10};")

        before = self.draw_file()
        result = self.run_cli("--json", "update", "--rebuild", f"{start:%Y-%m-%d}")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(json.loads(result.stdout), expected)
        # The former history is kept under a name with the date and time, and that is said.
        backups = [f for f in os.listdir(self.home) if f.endswith(".dat.bak")]
        self.assertEqual(len(backups), 1)
        self.assertRegex(backups[0], r"^primitiva-\d{8}-\d{6}\.dat\.bak$")
        self.assertIn(backups[0], result.stderr)
        with open(os.path.join(self.home, backups[0]), "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(days[0], start + datetime.timedelta(days=2))
        self.assertEqual(self.cli("draws").splitlines(), ["1985-10-17 3 11 13 15 34 35 27 0"] + [
            f"{day:%Y-%m-%d} {k + 1} {k + 11} {k + 21} {k + 31} {k + 41} {k + 2} {k + 3} {k % 10}"
            for k, day in enumerate(days)])

    def test_update_through_a_proxy(self):
        proxy_port, log = start_tinyproxy(self)

        # A new draw file: the update starts one draw day after the date picker.
        start = saturday_before(self.today, 8)
        days = plan(start, self.today)
        for day in days:
            self.serve(day, f"P,1,2,3,4,5,{day.day},49,{day.day % 10};")
        self.cli("--set", f"DateTimePicker1={start:%Y-%m-%d}", "--set", "ProxyHostEdit=127.0.0.1",
                 "--set", f"ProxyPortEdit={proxy_port}", "update")

        self.assertEqual(len(self.cli("draws").splitlines()), 1 + len(days))
        with open(log, encoding="utf-8", errors="replace") as f:
            proxied = f.read()
        for day in days:
            self.assertIn(f"GET http://127.0.0.1:{self.server.port}{DRAW_PATH}?Programm=Primitiva&Datum={compact(day)}",
                          proxied)

    def test_failures_end_the_update_and_keep_the_draw_file(self):
        latest = saturday_before(self.today, 8)
        self.import_draws([f"{latest:%Y-%m-%d},1,2,3,4,5,6,7,8"])
        before = self.draw_file()
        first = compact(plan(latest, self.today)[0])
        closed = free_port()
        cases = [
            # (name, settings, answer for the first day, text on stderr)
            ("refused", [], None, f"Keine Verbindung zu 127.0.0.1:{closed}: die Verbindung wurde abgewiesen"),
            ("proxy refused", ["ProxyHostEdit=127.0.0.1", f"ProxyPortEdit={closed}"], ("silent",),
             f"Keine Verbindung zu Proxy 127.0.0.1:{closed}: die Verbindung wurde abgewiesen"),
            ("proxy port no number", ["ProxyHostEdit=127.0.0.1", "ProxyPortEdit=8o"], ("silent",),
             'Der Proxy-Port "8o" ist keine Portnummer'),
            # The stored language writes the message; Spanish and English here.
            ("in Spanish", ["Sprache=3", "ProxyHostEdit=127.0.0.1", "ProxyPortEdit=8o"], ("silent",),
             'El puerto del proxy "8o" no es un número de puerto'),
            ("in English", ["Sprache=1"], None,
             f"Cannot connect to 127.0.0.1:{closed}: the connection was refused"),
            ("no HTTP", [], ("raw", b"\x00\x01 no http at all\r\n\r\n"), f"Die Verbindung zu 127.0.0.1:{self.server.port} wurde beendet"),
            ("silent server", [], ("silent",),
             f"Keine Antwort von http://127.0.0.1:{self.server.port}{DRAW_PATH} innerhalb von 20 s"),
        ]
        for name, settings, answer, message in cases:
            with self.subTest(name):
                self.server.answers.clear()
                if answer:
                    self.server.answers[first] = answer
                args = [arg for setting in settings for arg in ("--set", setting)]
                server = f"http://127.0.0.1:{closed}/" if answer is None else None
                result = self.run_cli(*args, "update", server=server)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stderr)
                self.assertEqual(self.draw_file(), before)

    def test_junk_answers_store_only_whole_draws(self):
        latest = saturday_before(self.today, 8)
        self.import_draws([f"{latest:%Y-%m-%d},1,2,3,4,5,6,7,8"])
        first = plan(latest, self.today)[0]
        junk = [
            # (name, body, draws stored)
            ("html page", b"<html><body>Wartungsarbeiten</body></html>", []),
            ("number out of range", b"x,1,2,3,4,5,50,7,1;", []),
            ("repeated number", b"x,1,2,3,4,5,5,7,1;", []),
            ("reintegro out of range is stored as 0", b"x,1,2,3,4,5,6,7,12;",
             [f"{first:%Y-%m-%d} 1 2 3 4 5 6 7 0"]),
            ("binary", bytes(range(256)) * 4, []),
            ("good line, then junk", b"x,1,2,3,4,5,6,7,1;\nnot a draw\nx,8,9,10,11,12,13,14,2;",
             [f"{first:%Y-%m-%d} 1 2 3 4 5 6 7 1"]),
        ]
        original = self.draw_file()
        for name, body, stored in junk:
            with self.subTest(name):
                with open(os.path.join(self.home, "primitiva.dat"), "wb") as f:
                    f.write(original)
                self.server.answers = {compact(first): ("reply", 200, "OK", body)}
                out = self.cli("update").splitlines()
                self.assertEqual(out[:2], ["Loading .. " + compact(first), f"Received {len(body)} bytes"])
                self.assertEqual(self.cli("draws").splitlines(), [f"{latest:%Y-%m-%d} 1 2 3 4 5 6 7 8"] + stored)

    def test_an_update_that_nobody_answered_fails(self):
        latest = saturday_before(self.today, 8)
        self.import_draws([f"{latest:%Y-%m-%d},1,2,3,4,5,6,7,8"])
        days = plan(latest, self.today)
        cases = [
            # (name, status of every request, exit status)
            ("not found", (404, "Not Found"), 1),
            ("redirect", (302, "Found"), 1),
            ("not there yet is an answer", (500, "Internal Server Error"), 0),
        ]
        for name, (status, reason), exit_status in cases:
            with self.subTest(name):
                self.server.answers = {compact(day): ("reply", status, reason, b"") for day in days}
                result = self.run_cli("update")
                self.assertEqual(result.returncode, exit_status, result.stderr)
                if exit_status:
                    self.assertIn("Keine Anfrage wurde vom Server beantwortet.", result.stderr)
        # Up to date: nothing is asked, so nothing can fail.
        self.import_draws([f"{days[-1]:%Y-%m-%d},1,2,3,4,5,6,7,8"])
        self.server.requests.clear()
        self.assertEqual(self.cli("update"), "")
        self.assertEqual(self.server.requests, [])

    def test_two_writers_wait_for_each_other(self):
        latest = saturday_before(self.today, 8)
        self.import_draws([f"{latest:%Y-%m-%d},1,2,3,4,5,6,7,8"])
        first = plan(latest, self.today)[0]
        # The update holds the history's lock while the server keeps it waiting.
        self.server.answers[compact(first)] = ("hold", 200, "OK", b"P,11,12,13,14,15,16,17,1;\r\n")
        env = dict(os.environ, PRIMITIVA_HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"))
        update = subprocess.Popen([CLI, "--home", self.home, "--defaults", "--set", f"DrawServer={self.server.base}",
                                   "--set", "ResultsFeed=", "update"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
        for _ in range(200):
            if self.server.requests:
                break
            time.sleep(0.05)
        self.assertTrue(self.server.requests)
        csv = os.path.join(self.home, "other.csv")
        with open(csv, "w") as f:
            f.write("2021-03-04,5,15,25,35,45,6,7,3\n")
        started = time.monotonic()
        blocked = self.run_cli("import", csv)
        self.assertEqual(blocked.returncode, 1)
        self.assertIn("Die Ziehungsdaten werden gerade von einem anderen Vorgang geändert", blocked.stderr)
        self.assertGreaterEqual(time.monotonic() - started, 4)
        self.server.release.set()
        update.communicate(timeout=60)
        self.assertEqual(update.returncode, 0)
        # Afterwards the import goes through, and both sides' draws are there.
        self.cli("import", csv)
        draws = self.cli("draws").splitlines()
        self.assertIn("2021-03-04 5 15 25 35 45 6 7 3", draws)
        self.assertIn(f"{first:%Y-%m-%d} 11 12 13 14 15 16 17 1", draws)

    def test_the_lock_of_a_process_that_is_gone_is_taken_over(self):
        gone = subprocess.Popen(["true"])
        gone.wait()
        with open(os.path.join(self.home, "primitiva.lock"), "w") as f:
            f.write(f"{gone.pid}\nprimitiva-cli\n{socket.gethostname()}\n")
        self.import_draws(["2021-03-04,5,15,25,35,45,6,7,3"])
        self.assertEqual(self.cli("draws").splitlines(), ["2021-03-04 5 15 25 35 45 6 7 3"])

    def test_without_server_address(self):
        cases = [
            ("", "Weder ein Ziehungsdaten-Server noch ein Ergebnisdienst ist eingetragen"),
            ("http://127.0.0.1:8049/?Datum=1", "keine Abfrage"),
            ("http://other.example@127.0.0.1/", "keinen Benutzernamen und kein Passwort"),
            ("file:///etc/", "keine http://- oder https://-Adresse"),
        ]
        for server, message in cases:
            with self.subTest(server):
                result = self.run_cli("update", server=server)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertFalse(os.path.exists(os.path.join(self.home, "primitiva.dat")))

    def test_usage(self):
        for args in (["--rebuild"], ["--rebuild", "13.12.2026"], ["--now"]):
            with self.subTest(args):
                self.assertEqual(self.run_cli("update", *args).returncode, 2)


if __name__ == "__main__":
    unittest.main()
