# A local mail sink for the e-mail tests:
#   smtpsink.py MAILDIR PORTFILE [--max-rcpt N] [--refuse ADDRESS]... [--defer ADDRESS]... [--tls CERT KEY]
# Each message lands whole, as received, in MAILDIR/new/NNNNNN.eml behind an
# X-MailFrom and an X-RcptTo line; the port goes to PORTFILE. --max-rcpt takes
# at most N recipients a message (452 after that), --refuse answers 550 to an
# address, --defer 452 to an address every time, --tls offers STARTTLS with that certificate.
import argparse
import os
import socket
import ssl
import time
from aiosmtpd.controller import Controller

parser = argparse.ArgumentParser()
parser.add_argument("maildir")
parser.add_argument("port_file")
parser.add_argument("--max-rcpt", type=int, default=0)
parser.add_argument("--refuse", action="append", default=[])
parser.add_argument("--defer", action="append", default=[])
parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
args = parser.parse_args()


class Sink:
    def __init__(self):
        self.count = 0
        for sub in ("tmp", "new"):
            os.makedirs(os.path.join(args.maildir, sub), exist_ok=True)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in (a.lower() for a in args.refuse):
            return "550 5.1.1 <%s>: no such mailbox here" % address
        if address.lower() in (a.lower() for a in args.defer):
            return "452 4.2.1 <%s>: try again later" % address
        if args.max_rcpt and len(envelope.rcpt_tos) >= args.max_rcpt:
            return "452 4.5.3 Too many recipients"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        name = "%06d.eml" % self.count
        head = ("X-MailFrom: %s\r\nX-RcptTo: %s\r\n" % (envelope.mail_from, ", ".join(envelope.rcpt_tos))).encode()
        tmp = os.path.join(args.maildir, "tmp", name)
        with open(tmp, "wb") as f:
            f.write(head + envelope.original_content)
        os.rename(tmp, os.path.join(args.maildir, "new", name))
        return "250 OK queued as %d" % self.count


s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()
options = {}
if args.tls:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.tls[0], args.tls[1])
    options["tls_context"] = context
controller = Controller(Sink(), hostname="127.0.0.1", port=port, **options)
controller.start()
with open(args.port_file + ".tmp", "w") as f:
    f.write(str(port))
os.rename(args.port_file + ".tmp", args.port_file)
while True:
    time.sleep(3600)
