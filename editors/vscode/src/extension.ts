// Starts zanther-ls for Zanther documents. The server reads the dialect from
// the setting "zanther.dialect"; it is also passed in the initialization
// options, so the server has it before the first document is loaded.
import * as vscode from 'vscode';
import {
  LanguageClient,
  LanguageClientOptions,
  ServerOptions,
  TransportKind,
} from 'vscode-languageclient/node';

let client: LanguageClient | undefined;

function serverOptions(settings: vscode.WorkspaceConfiguration): ServerOptions {
  const [command, ...args] = settings.get<string[]>('server.command', ['zanther-ls']);
  return { command, args, transport: TransportKind.stdio };
}

function clientOptions(settings: vscode.WorkspaceConfiguration): LanguageClientOptions {
  const dialect = settings.get<string>('dialect', '');
  return {
    documentSelector: [{ scheme: 'file', language: 'zanther' }],
    initializationOptions: dialect ? { dialect } : {},
    synchronize: { configurationSection: 'zanther' },
  };
}

async function startClient(): Promise<void> {
  const settings = vscode.workspace.getConfiguration('zanther');
  client = new LanguageClient('zanther', 'Zanther', serverOptions(settings), clientOptions(settings));
  await client.start();
}

async function restartClient(): Promise<void> {
  await client?.stop();
  await startClient();
}

export async function activate(context: vscode.ExtensionContext): Promise<void> {
  context.subscriptions.push(
    vscode.commands.registerCommand('zanther.restartServer', restartClient),
    // A new server command needs a new server; the dialect setting reaches
    // the running server as a configuration change.
    vscode.workspace.onDidChangeConfiguration((event) => {
      if (event.affectsConfiguration('zanther.server.command')) {
        void restartClient();
      }
    }),
  );
  await startClient();
}

export async function deactivate(): Promise<void> {
  await client?.stop();
}
