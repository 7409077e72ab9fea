#!/usr/bin/env escript
%% Encodes the RANAP messages of tests/asn1/interop/ranap_extension_values.txt
%% with Erlang's asn1ct (per, that is ALIGNED) from the standard RANAP modules
%% of the corpus, and prints one "name hex" line a message for
%% tests/asn1/interop/ranap_extension_per.txt.
%%
%%   escript scripts/ranap_extensions.escript CORPUS_RANAP_DIR VALUES [WORK_DIR]
%%
%% CORPUS_RANAP_DIR is ../shared/corpus/asn1/ranap-25413 from the project
%% root. The modules are compiled whole (a minute or two of processor time);
%% WORK_DIR (default a temporary folder) receives them and their compiled
%% code, which a later run with the same folder reuses.
-mode(compile).

main([Corpus, Values]) ->
    main([Corpus, Values, filename:join("/tmp", "ranap_extensions_" ++ os:getpid())]);
main([Corpus, Values, Work]) ->
    ok = filelib:ensure_dir(filename:join(Work, "x")),
    Beam = filename:join(Work, "RANAP.beam"),
    case filelib:is_regular(Beam) of
        true -> ok;
        false ->
            Files = [filename:basename(F) || F <- lists:sort(filelib:wildcard(filename:join(Corpus, "*.asn")))],
            [{ok, _} = file:copy(filename:join(Corpus, F), filename:join(Work, F)) || F <- Files],
            Set = filename:join(Work, "RANAP.set.asn"),
            ok = file:write_file(Set, [[F, "\n"] || F <- Files]),
            ok = asn1ct:compile(Set, [per, {outdir, Work}, noobj]),
            {ok, _} = compile:file(filename:join(Work, "RANAP.erl"), [{outdir, Work}, report])
    end,
    code:add_patha(Work),
    {module, 'RANAP'} = code:load_file('RANAP'),
    {ok, Terms} = file:consult(Values),
    lists:foreach(
      fun({Name, Type, Value}) ->
              case 'RANAP':encode(Type, Value) of
                  {ok, Bin} -> io:format("~s ~s~n", [Name, hex(Bin)]);
                  Error -> io:format(standard_error, "~s: ~p~n", [Name, Error]), halt(1)
              end
      end, Terms);
main(_) ->
    io:format(standard_error, "usage: ranap_extensions.escript CORPUS_RANAP_DIR VALUES [WORK_DIR]~n", []),
    halt(2).

hex(Bin) -> lists:flatten([io_lib:format("~2.16.0B", [B]) || <<B>> <= iolist_to_binary(Bin)]).
