# A local mail sink for the e-mail tests: messages land in a Maildir; the port goes to a file.
import socket, sys, time, os
from aiosmtpd.controller import Controller
from aiosmtpd.handlers import Mailbox

maildir, port_file = sys.argv[1], sys.argv[2]
s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()
controller = Controller(Mailbox(maildir), hostname="127.0.0.1", port=port)
controller.start()
with open(port_file + ".tmp", "w") as f:
    f.write(str(port))
os.rename(port_file + ".tmp", port_file)
while True:
    time.sleep(3600)
