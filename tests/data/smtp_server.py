"""SMTP server for the mail tests: aiosmtpd storing every message in a
maildir, answering 550 to the recipients named with --refuse and, when
asked, offering STARTTLS (required) and wanting a login before MAIL.

/usr/bin/python3 smtp_server.py --port P --maildir DIR [--refuse ADDRESS]...
    [--tlscert CERT --tlskey KEY] [--login USER:PASSWORD]
"""
import argparse
import asyncio
import ssl

from aiosmtpd.handlers import Mailbox
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class RefusingMailbox(Mailbox):
    def __init__(self, maildir, refused):
        super().__init__(maildir)
        self.refused = {address.lower() for address in refused}

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in self.refused:
            return "550 5.1.1 Mottakeren finnes ikke"
        envelope.rcpt_tos.append(address)
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--maildir", required=True)
    parser.add_argument("--refuse", action="append", default=[])
    parser.add_argument("--tlscert")
    parser.add_argument("--tlskey")
    parser.add_argument("--login")
    args = parser.parse_args()

    context = None
    if args.tlscert:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.check_hostname = False
        context.load_cert_chain(args.tlscert, args.tlskey)

    authenticator = None
    if args.login:
        user, password = args.login.split(":", 1)

        def authenticator(server, session, envelope, mechanism, data):
            ok = (isinstance(data, LoginPassword) and data.login == user.encode()
                  and data.password == password.encode())
            return AuthResult(success=ok, handled=False)  # a refusal is answered 535

    handler = RefusingMailbox(args.maildir, args.refuse)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        return SMTP(handler, hostname="localhost", loop=loop, tls_context=context,
                    require_starttls=context is not None, authenticator=authenticator,
                    auth_required=authenticator is not None, auth_require_tls=context is not None)

    loop.run_until_complete(loop.create_server(factory, host="127.0.0.1", port=args.port))
    loop.run_forever()


main()
